#!/usr/bin/env bash
# Starts the real program with bad options and on machines that lack things. Run it under xvfb-run.
source "$(dirname "$0")/common.sh"

offline=("$game" --data-dir "$data" --probe-url '')

# refused TEXT COMMAND...: the command ends by itself with a failure, and says the text.
refused() {
  local text=$1 status=0
  shift
  timeout 60 "$@" >"$log" 2>&1 || status=$?
  ((status > 0 && status < 124)) || fail "exit status $status where '$text' was due"
  grep -q "$text" "$log" || fail "never saw '$text'"
}

refused Usage "${offline[@]}" --size 0x0
refused Usage "${offline[@]}" --no-such-option
refused 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${offline[@]}"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
refused 'no scene named' "${offline[@]}" --scene Nowhere
refused 'needs OpenGL ES 3.0' env MESA_GLES_VERSION_OVERRIDE=2.0 "${offline[@]}"

# Without a sound device, without a single font and in a window of one pixel, it still gets going.
echo '<fontconfig/>' >"$data/fonts.conf"
ALSOFT_DRIVERS=none FONTCONFIG_FILE=$data/fonts.conf "${offline[@]}" --size 1x1 >"$log" 2>&1 &
pid=$!
until_seen 'will be silent' "$log" true
until_seen 'No font could be opened' "$log" true
until_seen 'App state is: Background' "$log" true # The app-open ad, after the loading screen.
quit_cleanly
