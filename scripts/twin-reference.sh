#!/usr/bin/env bash
# Rewrites tests/app/twin/reference.txt from the twin runs of this tree, once they agree with each other.
# The commit that moves it says why the runs changed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target test_app_twin
KORVEL_REWRITE_TWIN_REFERENCE=1 build/release/tests/test_app_twin --gtest_filter='TwinRun.TwoRuns*'
git --no-pager diff --stat -- tests/app/twin/reference.txt
