# What the tests of the real program share. Their one argument is its path. The suite runs each as
# in-own-home.sh xvfb-run --auto-servernum <test> <game>, which gives it a home of its own.
set -euo pipefail
# The failures that these tests bring about on purpose must end the game, not wait for a click.
export KORVEL_NO_MESSAGE_BOX=1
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

quit_cleanly() {
  kill -TERM "$pid"
  wait "$pid" || fail "the game did not quit cleanly"
  pid=
  if grep 'engine error' "$log"; then fail "engine errors"; fi
}

# The start-up message box's windows: they carry the game's name, and the game's own window is gone or was
# never made by the time one comes up.
boxes() { xwininfo -root -children | grep -o '^ *0x[0-9a-f]* "Korvel Hunt"' | awk '{print $1}'; }

# Waits, while the game runs, until its start-up message box is up.
wait_for_box() {
  local deadline=$((SECONDS + 60))
  until [ -n "$(boxes)" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended without a box"
    [ $SECONDS -lt $deadline ] || fail "no box came up"
    sleep 0.5
  done
}
