# SPDX-FileCopyrightText: 2026 The Kryolana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run and scripts/test: makes sure the Debian packages they name are
# installed. As root it installs what is missing; as anyone else it prints the one line to
# run and stops.

kryolana_require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q && apt-get install -y -q --no-install-recommends "${missing[@]}" || exit 1
    else
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# What building and running the game needs. Liberation Sans has the metrics of the sans-serif
# face the window was laid out for, so every caption fits its place. lupdate and lrelease
# (qt6-l10n-tools) and their CMake functions (qt6-tools-dev) build the translations; Qt's
# own Slovak (qt6-translations-l10n) speaks in the file dialog and a text box's menu.
KRYOLANA_BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev qt6-l10n-tools qt6-tools-dev
    qt6-qpa-plugins libqt6multimedia6 fonts-liberation2 qt6-translations-l10n
)
# Packs of levels, zip archives, are read and written with libzip.
KRYOLANA_BUILD_PACKAGES+=(libzip-dev)
# What the tests need besides: GoogleTest, a virtual X server to drive the real window, with
# a small window manager and another program's window to take the activation from it;
# the desktop's validators, man, gio and the Debian package tools for the installed game;
# lintian to check the package, reuse to check that every file names its licence; MPFR, the
# exact reference the engine's arithmetic is checked against.
KRYOLANA_TEST_PACKAGES=(
    libgtest-dev xvfb xauth xdotool x11-apps x11-utils openbox imagemagick
    desktop-file-utils appstream man-db libglib2.0-bin dpkg-dev file lintian reuse libmpfr-dev
)
# What the benchmarks need to build: Google Benchmark, and the X libraries through which the
# window's benchmarks ask the X server for a round trip and move the pointer.
KRYOLANA_BENCH_BUILD_PACKAGES=(libbenchmark-dev libxcb1-dev libx11-dev libxtst-dev)
# What the web page needs: emscripten to build it (node-acorn for its JavaScript tools) and
# Python's web server to serve it; apt (with its keyring and gpgv) fetches Debian's sources of
# libzip and zlib to build them for WebAssembly, and dpkg-source (dpkg-dev) unpacks them with
# xz-utils and bzip2. Its browser test drives Debian's chromium through puppeteer-core from
# npm (Debian's npm package, unless the node installed brings its own).
KRYOLANA_WEB_PACKAGES=(emscripten node-acorn cmake ninja-build python3 apt gpgv
    debian-archive-keyring dpkg-dev xz-utils bzip2)
KRYOLANA_WEB_TEST_PACKAGES=(chromium nodejs)
# What scripts/test-ports needs to build the engine's tests for arm64 and run them under
# emulation, and to build them for WebAssembly and run them under node (node-acorn for
# emscripten's JavaScript tools); googletest holds the sources of GoogleTest, built there for each.
KRYOLANA_PORT_PACKAGES=(g++-aarch64-linux-gnu qemu-user emscripten node-acorn nodejs googletest)
