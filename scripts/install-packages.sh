# Installs the Debian packages named in the arguments that are not installed
# yet, through sudo when not root. Sourced by the run and test scripts.
install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake g++ make qt6-base-dev libwayland-dev fonts-liberation)
# What packaging/check.sh needs: cpack finds the binaries with file and their
# libraries with dpkg-shlibdeps (dpkg-dev); lintian, the validators, and an X
# server with a window manager to start the packaged tool and close it;
# weston with Qt's Wayland plugin and imagemagick to see the tool started on
# Wayland.
PACKAGE_CHECK_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream
    xvfb xdotool x11-utils openbox wmctrl weston qt6-wayland imagemagick)
# A real screen reader for the end-to-end test that listens to the tool:
# Orca speaking through speech-dispatcher and espeak-ng, a D-Bus session with
# the accessibility bus, and localedef (locales) to compile French privately.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
    dbus at-spi2-core python3-pyatspi)
# The Windows build (scripts/build-windows.sh): Debian's MinGW-w64 posix
# compilers and tools, ninja for Qt's build, dpkg-source and patch to unpack
# and mend Qt's source, Debian's own Qt 6 as the host Qt (moc, rcc, uic and
# their CMake files), GoogleTest's sources to cross-build the tests, and NSIS
# for the installer.
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    mingw-w64-tools dpkg-dev xz-utils patch qt6-base-dev qt6-base-dev-tools googletest nsis)
# Its tests: Wine on a private X server, driven and read as on X11, with
# Arial's metric twin, localedef for the French locale, Tesseract to read
# the help text, and icoutils to read the programs' resources.
WINDOWS_TEST_PACKAGES=(wine64 wine xvfb xdotool x11-utils imagemagick fonts-liberation locales
    tesseract-ocr tesseract-ocr-fra icoutils)
