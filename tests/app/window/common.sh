# What the tests of the real program share. Their one argument is its path.
set -euo pipefail
# The failures that these tests bring about on purpose must end the game, not wait for a click.
export KORVEL_NO_MESSAGE_BOX=1
game=$1
data=$(mktemp -d)
log=$data/log events=$data/analytics.jsonl prefs=$data/prefs.json
# A home of the test's own, so that the GL driver's cache and the like stay out of the machine's. Each
# folder is named outright: without XDG_CACHE_HOME the GL driver takes the account's home from the user
# database, whatever HOME says.
export HOME=$data/home XDG_RUNTIME_DIR=$data/run
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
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
