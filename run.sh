#!/usr/bin/env bash
# Builds Dravimox (release with debug info) in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIMOX_TESTS=OFF >/dev/null
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Dravimox is built (build/bin/dravimox) but there is no display to show it on." >&2
    echo "Run it from a desktop session, or under a virtual one:" >&2
    echo "  xvfb-run -s \"-screen 0 1024x768x24\" ./run.sh" >&2
    exit 1
fi
exec build/bin/dravimox "$@"
