#!/usr/bin/env bash
# Installs what the game needs on a Debian machine and builds it in build/.
# Usage: tools/setup.sh [play|test]   (test also installs what the test suite needs)
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-play}

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # Free stand-ins for the gothic and the pop fonts the windows ask for.
    fonts-ipafont-gothic fonts-motoya-l-maruberi
)
if [ "$what" = test ]; then
    packages+=(
        # The end-to-end tests drive the real program on a virtual X server.
        xvfb libx11-dev libxtst-dev
        # The screen reader's test reads the game through AT-SPI on a session bus and an
        # accessibility bus of its own; the in-process tests switch Qt's accessibility on
        # through its private platform headers.
        dbus at-spi2-core libatspi2.0-dev pkg-config qt6-base-private-dev
        # The number box fuzzer.
        clang libclang-rt-dev
        # The install test checks the desktop entry it installs.
        desktop-file-utils
    )
fi

tools/install-missing.sh "${packages[@]}"

testing=OFF
[ "$what" = test ] && testing=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing
cmake --build build --parallel
