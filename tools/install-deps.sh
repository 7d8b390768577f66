#!/usr/bin/env bash
# Installs the Debian packages Dravimox needs to build, run and test.
# Idempotent: it asks apt only for what is missing, and updates the package lists only then;
# every name below is a real package (never a virtual one, which dpkg never reports installed).
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build make pkg-config git ca-certificates
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # user interface, printing, media, help viewer
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-webengine-dev
    libgl-dev libxkbcommon-dev
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    # speech
    libespeak-ng-dev espeak-ng-data
    # password hashing (libcrypto)
    libssl-dev
    # fonts: metric twins of Arial and Courier New
    fonts-liberation2 fonts-dejavu-core fontconfig
    # movie maker used by the build
    ffmpeg
    # output checks in tests; a window manager for the tests of the frame on a real X display
    poppler-utils sox xvfb xauth openbox
    # keys and grabs of the walk of the real program on a virtual display (tools/)
    xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
