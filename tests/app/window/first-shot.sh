#!/usr/bin/env bash
# Plays the real program in a real window, from its first launch to a first shot. Run it under xvfb-run.
source "$(dirname "$0")/common.sh"

click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --data-dir "$data" --probe-url '' --seed 1 --size 1280x720 >"$log" 2>&1 &
pid=$!

until_seen 'App state is: Background' "$log" true              # The app-open ad.
until_seen 'App state is: Foreground' "$log" click 640 496     # Close.
until_seen ui_scene_level_selection_loaded "$events" click 226 300 # Play.
click 210 200                                                  # Level 1.
until_seen 'Selecting Level' "$events" click 640 550           # Start hunt.
until_seen level_started_1 "$events" click 1010 546            # Start.
until_seen '"TUTORIAL_InGame": 1' "$prefs" xdotool mousemove_relative 150 0
until_seen '^Fire$' "$log" xdotool click 1
until_seen ui_scene_paused_loaded "$events" xdotool key Escape sleep 2

quit_cleanly
