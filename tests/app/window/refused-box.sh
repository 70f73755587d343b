#!/usr/bin/env bash
# A game that cannot start tells so in a box, and a game stopped meanwhile takes its box with it. Run it
# under xvfb-run.
source "$(dirname "$0")/common.sh"
unset KORVEL_NO_MESSAGE_BOX

# Running, not merely waiting to be reaped.
alive() { [ -e "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }
# Every process that the game has started, and those that they have started.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}

# A folder named relative to wherever the game starts is refused before anything opens.
SDL_VIDEODRIVER=x11 "$game" --data-dir saves --probe-url '' >"$log" 2>&1 &
pid=$!
wait_for_box
grep -q 'must be named in full' "$log" || fail "the refusal was not written out"
started=$(descendants "$pid")
echo "the box is up, shown by: $started"

kill -TERM "$pid"
wait "$pid" || true
pid=
deadline=$((SECONDS + 10))
while [ -n "$(boxes)" ]; do
  [ $SECONDS -lt $deadline ] || fail "the box outlived the game"
  sleep 0.3
done
for process in $started; do
  ! alive "$process" || fail "process $process of the box outlived the game"
done
echo "the box ended with the game"
