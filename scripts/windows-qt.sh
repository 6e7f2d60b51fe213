# Sourced by scripts/build-windows.sh: a static Qt for Windows, built once
# from Debian's own qt6-base source with MinGW-w64 and kept outside the clone.
# The folder is named after Qt's version and a hash of everything that
# shapes the build (options, patch, toolchain), so a change builds a new one
# and an unchanged one is reused.

# Only what the tool links: Core, Gui, Widgets, the Windows platform plugin
# and accessibility, optimised for size: the whole of it goes into one
# executable. Windows draws text itself, so neither FreeType nor the MIME
# database is needed. Every third-party library is Qt's bundled copy, as a
# system one would be a Linux library. Without OpenGL, the platform plugin
# still asks for dynamic OpenGL unless told not to. Debian's +dfsg source
# has no Wintab headers (tablet events). Without Direct2D, Gui leaves the
# DirectWrite 3 font database out while the platform plugin still calls it.
QT_WINDOWS_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF -DFEATURE_mimetype_database=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_accessibility=ON
)
QT_WINDOWS_PATCHES=(packaging/windows/qgrayraster-mingw-setjmp.patch)
QT_WINDOWS_TOOLCHAIN=packaging/windows/mingw-w64-x86_64.cmake

# The host tools (moc, rcc, uic) are Debian's own, of the same version as the
# source: qt6-base-dev-tools.
qt_windows_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev-tools
}

qt_windows_prefix() {
    local cache=${LOXANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/loxane}
    local hash
    hash=$({ printf '%s\n' "${QT_WINDOWS_OPTIONS[@]}"; cat "${QT_WINDOWS_PATCHES[@]}" "$QT_WINDOWS_TOOLCHAIN"; } |
        sha256sum | cut -c1-12)
    local version
    version=$(qt_windows_version)
    echo "$cache/qt-windows-${version//[^0-9A-Za-z.]/_}-$hash"
}

# A Debian archive or mirror: named at debian.org, or signed by Debian's key.
DEBIAN_ARCHIVE='debian[.]org|debian-archive-keyring'

# The Debian stanzas of a deb822 sources file, as source stanzas; another
# party's archive is left out, whatever it serves.
debian_stanzas_as_source() {
    awk -v RS= -v ORS='\n\n' -v archive="$DEBIAN_ARCHIVE" '$0 ~ archive { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$1"
}

# Debian's source through a private apt configuration: the system's own
# Debian archives as deb-src entries, in a temporary folder, so /etc/apt and
# the system's package lists stay as they were.
fetch_qt_source() {
    local into=$1 apt_dir
    apt_dir=$(mktemp -d)
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] && debian_stanzas_as_source "$file" > "$apt_dir/parts/$(basename "$file")"
    done
    [[ -f /etc/apt/sources.list ]] &&
        sed -En "/$DEBIAN_ARCHIVE/s/^deb /deb-src /p" /etc/apt/sources.list > "$apt_dir/parts/system.list"
    local apt=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
    "${apt[@]}" update -qq
    (cd "$into" && "${apt[@]}" source --download-only "qt6-base=$(qt_windows_version)" >/dev/null)
    rm -rf "$apt_dir"
    # apt has checked the files against the archive's signed index; the
    # unpacking's own signature check would want the uploader's key.
    (cd "$into" && dpkg-source -q -x qt6-base_*.dsc qtbase >/dev/null 2>"$into/unpack.log")
}

# Runs a long step into the log $1, which is shown only when it fails.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "failed: $* (whole log: $log)" >&2; return 1; }
}

# Builds the static Qt unless it is there already; sets QT_WINDOWS_PREFIX.
build_qt_windows() {
    QT_WINDOWS_PREFIX=$(qt_windows_prefix)
    if [[ -f $QT_WINDOWS_PREFIX/lib/cmake/Qt6/Qt6Config.cmake ]]; then
        echo "Qt for Windows: reusing $QT_WINDOWS_PREFIX"
        return 0
    fi
    local work=$QT_WINDOWS_PREFIX.work
    rm -rf "$work" && mkdir -p "$work"
    echo "Qt for Windows: building $(qt_windows_version) into $QT_WINDOWS_PREFIX (about 12 to 16 minutes on 2 cores)"
    fetch_qt_source "$work"
    local patch_file
    for patch_file in "${QT_WINDOWS_PATCHES[@]}"; do
        patch -s -d "$work/qtbase" -p1 < "$patch_file"
    done
    logged "$work/configure.log" cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/$QT_WINDOWS_TOOLCHAIN" \
        -DCMAKE_INSTALL_PREFIX="$work/install" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${QT_WINDOWS_OPTIONS[@]}"
    logged "$work/build.log" cmake --build "$work/build" -j"$(nproc)"
    logged "$work/install.log" cmake --install "$work/build"
    # Only a complete install takes the cache's name.
    mv "$work/install" "$QT_WINDOWS_PREFIX"
    rm -rf "$work"
}
