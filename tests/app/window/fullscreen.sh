#!/usr/bin/env bash
# Starts the real program in full screen on a screen larger than its window's usual size, with no window
# manager to stretch it: the window covers the screen. Run it under xvfb-run.
source "$(dirname "$0")/common.sh"

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" --data-dir "$data" --probe-url '' --seed 1 --fullscreen >"$log" 2>&1 &
pid=$!
until_seen 'App state is: Background' "$log" true # The app-open ad, drawn by then.

screen=$(xdotool getdisplaygeometry | tr ' ' x)
window=$(xdotool search --name '^Korvel Hunt$' getwindowgeometry | sed -n 's/ *Geometry: //p')
echo "screen $screen, window $window"
[ "$window" = "$screen" ] || fail "a window of $window on a screen of $screen"
quit_cleanly
