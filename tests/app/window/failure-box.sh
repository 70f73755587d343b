#!/usr/bin/env bash
# A game that cannot start says why in a box, once, and ends when the player closes it. Run it under xvfb-run.
source "$(dirname "$0")/common.sh"
unset KORVEL_NO_MESSAGE_BOX
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

"$game" --data-dir "$data" --probe-url '' --scene Nowhere >"$log" 2>&1 &
pid=$!
wait_for_box
grep -q 'no scene named' "$log" || fail "the error output does not say why"
# Give a second box, if there were one, the time to come up.
sleep 2
box=$(boxes)
[ "$(wc -l <<<"$box")" -eq 1 ] || fail "more than one box: $box"
[ -z "${KORVEL_SHOTS:-}" ] || import -window root "$KORVEL_SHOTS/failure-box.png"
kill -0 "$pid" 2>/dev/null || fail "the game did not wait for the player to read the box"

xdotool windowfocus "$box" key Return
status=0
timeout 30 tail --pid="$pid" -f /dev/null || fail "the game did not end once the box was closed"
wait "$pid" || status=$?
pid=
((status > 0 && status < 124)) || fail "exit status $status after a failure"
echo "one box, closed with Return; exit status $status"
