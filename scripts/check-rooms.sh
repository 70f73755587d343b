#!/usr/bin/env bash
# Fails when a room includes what it may not (see docs/architecture.md). The linker cannot tell for headers.
set -uo pipefail
cd "$(dirname "$0")/.."

libraries='SDL|GLES|EGL/|AL/|curl/|bt[A-Z]|Bullet[A-Z]|LinearMath|ft2build|fontconfig|stb'
status=0
forbid() {
  if grep -rnE "^#include (\"($2)/|<($3))" "src/$1"; then
    echo "^ src/$1 may not include that." >&2
    status=1
  fi
}
forbid platform 'backends|game|content|app' "$libraries"
forbid backends 'game|content|app' 'CLI/'
forbid game 'backends|content|app' "$libraries"
forbid content 'backends|app' "$libraries"
exit $status
