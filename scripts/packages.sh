# Sourced by play.sh, test.sh and .ci/run: the Debian packages that each needs, and how to get them.

PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libopenal-dev libglm-dev libfmt-dev nlohmann-json3-dev
  libfreetype-dev libfontconfig-dev libstb-dev libcurl4-openssl-dev libcli11-dev
  fonts-league-spartan fonts-roboto-unhinted
)
# The fonts are for the message box of a game that cannot start, drawn under Xvfb; x11-utils finds it.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool xfonts-base x11-utils)
CI_PACKAGES=(clang-format-14 clang-tidy-14)

# Installs those of the named packages that are missing. On a system without apt it can only list them;
# KORVEL_HAVE_PACKAGES=1 then says that their equivalents are in place.
install_packages() {
  [ -z "${KORVEL_HAVE_PACKAGES:-}" ] || return 0
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Install its equivalents of these packages," >&2
    echo "then run this again with KORVEL_HAVE_PACKAGES=1:" >&2
    printf '  %s\n' "$@" >&2
    exit 1
  fi

  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
