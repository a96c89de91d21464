# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run.

VELQUOR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

VELQUOR_PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-14-dev
  xvfb xauth openbox xclip fonts-noto-cjk fonts-liberation2 python3-fonttools imagemagick librsvg2-bin
  poppler-utils desktop-file-utils appstream dpkg-dev file lintian
  python3 python3-aiosmtpd openssl
)

velquor_install_packages() {
  local missing=()
  for p in "${VELQUOR_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "Need root or sudo to install: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

velquor_build() {
  cd "$VELQUOR_ROOT"
  if [ ! -f build/build.ninja ]; then
    cmake --preset release
  fi
  cmake --build build
}
