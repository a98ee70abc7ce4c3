# Sourced by play.sh and test.sh: installs what is missing and builds.

BUILD_PACKAGES=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev libgtest-dev libgmock-dev fonts-sil-andika dpkg-dev)

# install_packages NAME...
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Pebblewick needs what Debian calls: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
  cmake -S . -B "$1" -G Ninja --log-level=WARNING -DPEBBLEWICK_WERROR="${CI:-OFF}" "${@:3}"
  cmake --build "$1" --target "$2"
}
