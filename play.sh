#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/packages.sh"

install_packages "${PLAY_PACKAGES[@]}"
(
  cd "$root"
  [ -f build/release/build.ninja ] || cmake --preset release -DKORVEL_TESTS=OFF --log-level=WARNING
  cmake --build --preset release --target korvel-hunt
)
exec "$root/build/release/bin/korvel-hunt" "$@"
