#!/usr/bin/env bash
# Runs a window test, display server and all, in a home of its own that goes once it ends: the server
# reads the GL driver's settings from the home, the game writes its audio client's runtime link and the
# driver's shader cache there. Each folder is named outright: without XDG_CACHE_HOME the GL driver takes
# the account's home from the user database, whatever HOME says.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_RUNTIME_DIR=$home/run
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
