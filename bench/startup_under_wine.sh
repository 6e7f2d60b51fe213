#!/usr/bin/env bash
# Start-up to first frame of the Windows build under Wine: the tool against
# an empty Qt window cross-built the same way (and the same window with one
# line of text), each a real window on a private X server, run in turn.
# Usage: bench/startup_under_wine.sh BUILD_DIR [RUNS]
# BUILD_DIR is a Windows build configured with -DLOXANE_BENCHMARKS=ON.
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD_DIR [RUNS]}" && pwd)
runs=${2:-11}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/x-session.sh
. "$here/../scripts/x-session.sh"
# shellcheck source=scripts/wine-session.sh
. "$here/../scripts/wine-session.sh"
# shellcheck source=bench/startup_lib.sh
. "$here/startup_lib.sh"

programs=("$build"/bench/{empty_window,text_window,loxane_first_frame}.exe)
for program in "${programs[@]}"; do
    [ -f "$program" ] || fail "no $program: configure $build with -DLOXANE_BENCHMARKS=ON and build it"
done

work=$(mktemp -d)
XVFB_PID=""
cleanup() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    stop_processes "$XVFB_PID"
    rm -rf "$work"
}
trap cleanup EXIT
# Wine's server leaves a folder in the temporary one: the benchmark's own.
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
start_xvfb
wine_prefix "$work/prefix"
# Wine's server kept running between runs, and each program run once
# unmeasured: what is measured is a program's start, not Wine's first one
# in a new prefix.
wineserver -p
for program in "${programs[@]}"; do wine "$program" >/dev/null 2>&1; done

startup_launcher=(wine)
compare_startups "$runs" "under Wine $(wine --version) on Xvfb" "${programs[@]}"
