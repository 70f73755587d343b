#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: try -R Store.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/packages.sh

install_packages "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset release -DKORVEL_TESTS=ON --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
