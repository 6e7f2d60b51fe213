#!/usr/bin/env bash
# Start-up to first frame and peak resident memory of the tool against an
# empty Qt window of the same size (and, for reference, the same window
# with one line of text), all offscreen, run in turn.
# Usage: bench/startup_vs_qt.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-11}
export QT_QPA_PLATFORM=offscreen
# shellcheck source=bench/startup_lib.sh
. "$(dirname "$0")/startup_lib.sh"
compare_startups "$runs" offscreen "$build"/bench/{empty_window,text_window,loxane_first_frame}
