#!/usr/bin/env bash
# Builds Loxane for 64-bit Windows (10 and 11) on Debian 12: a static Qt from
# Debian's own qt6-base source, built once and kept outside the clone
# (scripts/windows-qt.sh), then the tool against it. Writes to build/windows/
# a static loxane.exe that needs no DLL and its installer,
# loxane-<version>-setup.exe. With --tests, also builds the Windows tests
# and runs them under Wine. Installs what it needs on Debian.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-packages.sh
source scripts/windows-qt.sh
testing=OFF
[[ ${1:-} == --tests ]] && testing=ON
packages=("${WINDOWS_BUILD_PACKAGES[@]}")
[[ $testing == ON ]] && packages+=("${WINDOWS_TEST_PACKAGES[@]}")
install_packages "${packages[@]}"
build_qt_windows

# Qt's toolchain finds the host tools and the static Qt; it chains to the
# clone's own MinGW toolchain, wherever the clone is. A tree configured
# against another Qt starts afresh: a configured tree keeps its toolchain.
tree=build/windows/tree
qt_toolchain=$QT_WINDOWS_PREFIX/lib/cmake/Qt6/qt.toolchain.cmake
grep -qsx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$qt_toolchain" "$tree/CMakeCache.txt" || rm -rf "$tree"
cmake -S . -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/$QT_WINDOWS_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing -DLOXANE_BENCHMARKS=OFF \
    -DLOXANE_GOOGLETEST_SOURCE=/usr/src/googletest
cmake --build "$tree" -j"$(nproc)"
cp "$tree/src/loxane.exe" "$tree"/loxane-*-setup.exe build/windows/
echo "Windows build: $(ls build/windows/*.exe | tr '\n' ' ')"
if [[ $testing == ON ]]; then
    (cd "$tree" && ctest --output-on-failure -j"$(nproc)")
fi
