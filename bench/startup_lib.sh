# shellcheck shell=bash
# Shared by the start-up benchmarks (sourced, not run): programs that end
# after their first frame and print its time, each run in turn, with their
# peak resident memory, and the medians against the first program's.

# The command that runs a program (none: the program itself).
startup_launcher=()

# One run of program $1: microseconds from launch to first frame, then peak
# RSS in KiB (written to $2). A Windows program ends its line with a
# carriage return.
measure_startup() {
    local started printed
    started=${EPOCHREALTIME/[.,]/}
    printed=$(/usr/bin/time -f %M -o "$2" "${startup_launcher[@]}" "$1" 2>/dev/null | tr -d '\r')
    [[ $printed =~ ^[0-9]+$ ]] || { echo "$1 ended without printing its first frame's time" >&2; return 1; }
    echo "$((printed - started)) $(tail -n 1 "$2")"
}

# compare_startups RUNS WHERE PROGRAM...: WHERE says, for the heading, what
# the programs ran on.
compare_startups() {
    local runs=$1 where=$2 work program i
    shift 2
    work=$(mktemp -d)
    for ((i = 0; i < runs; i++)); do
        for program in "$@"; do
            measure_startup "$program" "$work/rss" >>"$work/$(basename "$program")"
        done
    done
    echo "medians of $runs runs each, $where, $(nproc) cores"
    for program in "$@"; do
        program=$(basename "$program")
        echo "${program%.exe} $(cut -d' ' -f1 "$work/$program" | median) $(cut -d' ' -f2 "$work/$program" | median)"
    done | awk '
        BEGIN { printf "%-20s %17s %9s %15s %9s\n", "", "first frame (ms)", "x empty", "peak RSS (MiB)", "x empty" }
        NR == 1 { empty_us = $2; empty_kib = $3 }
        { printf "%-20s %17.1f %9.2f %15.1f %9.2f\n", $1, $2 / 1000, $2 / empty_us, $3 / 1024, $3 / empty_kib }'
    rm -rf "$work"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
