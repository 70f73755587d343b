#!/usr/bin/env bash
# Plays the real program in a real window, from its first launch to a first shot. Run it under xvfb-run.
set -euo pipefail
game=$1
data=$(mktemp -d)
log=$data/log events=$data/analytics.jsonl prefs=$data/prefs.json
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "FAILED: $1" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# until_seen TEXT FILE ACTION...: repeats the action until the game has written the text.
until_seen() {
  local text=$1 file=$2 deadline=$((SECONDS + 90))
  shift 2
  until grep -q "$text" "$file" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before '$text'"
    [ $SECONDS -lt $deadline ] || fail "never saw '$text'"
    "$@"
    sleep 0.7
  done
  echo "saw: $text"
}

click() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

# It has to refuse plainly what it cannot do.
if "$game" --size 0x0 >"$log" 2>&1 || ! grep -q Usage "$log"; then fail "a bad option was not refused"; fi
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --data-dir "$data" --probe-url '' \
  >"$log" 2>&1 || ! grep -q 'no display' "$log"; then fail "a missing display was not reported"; fi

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

kill -TERM "$pid"
wait "$pid" || fail "the game did not quit cleanly"
pid=
if grep 'engine error' "$log"; then fail "engine errors"; fi
