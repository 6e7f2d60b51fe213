#!/usr/bin/env bash
# Runs a Windows program under Wine in the tests' private prefix
# ($LOXANE_WINEPREFIX), making the prefix first if need be. The Windows
# build's test runner calls every test program through it.
set -euo pipefail
source "$(dirname "$0")/wine-session.sh"
prefix=${LOXANE_WINEPREFIX:?the Wine prefix to use}
# Wine's server leaves a folder in the temporary one: the prefix's own.
export TMPDIR=$prefix.tmp
mkdir -p "$TMPDIR"
wine_prefix "$prefix"
exec wine "$@"
