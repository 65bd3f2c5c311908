#!/usr/bin/env bash
# Shows that a Windows program computes the same film as the build machine:
# film_numbers, built for both, prints every vertex of every mesh part, the
# particles after start-up and the animation state after each tick; the
# Windows one, i686 or x86-64, runs under the Wine of its architecture. Nine
# significant digits tell floats apart, so every line must match exactly, but
# for one allowance: a vertex value below 1e-12 in size on both sides. Those
# are the round-off left in place of an exact 0 by the sine and cosine of
# multiples of 90 degrees, and each platform's library leaves its own
# (mingw-w64 takes the x87 unit's in both Windows builds, glibc its own).
#
# usage: tests/wine_numbers.sh NATIVE_NUMBERS WINDOWS_NUMBERS.exe WORKDIR
# WORKDIR keeps the Wine prefix (shared with tests/wine_run.sh for a program
# of the same architecture) and the two outputs.
set -euo pipefail
[ $# -eq 3 ] || {
    echo "usage: $0 NATIVE_NUMBERS WINDOWS_NUMBERS.exe WORKDIR" >&2
    exit 2
}
native=$1
windows=$2
work=$3

fail() {
    echo "wine_numbers: ${arch:+$arch: }$*" >&2
    exit 1
}

mkdir -p "$work"
work=$(realpath "$work")
# shellcheck source=tests/wine_env.sh
. "$(dirname "$0")/wine_env.sh"
wine_env "$windows" "$work"
trap '"$wineserver" -k 2>/dev/null || true' EXIT

"$native" >"$work/numbers-native.txt" || fail "$native failed"
"$wine" "$windows" >"$work/numbers-windows.raw" || fail "$windows failed under $WINEARCH Wine"
tr -d '\r' <"$work/numbers-windows.raw" >"$work/numbers-windows.txt"

awk -v windowsFile="$work/numbers-windows.txt" -v arch="$arch" '
    function tiny(text) { return text + 0 < 1e-12 && text + 0 > -1e-12 }
    {
        if ((getline other < windowsFile) <= 0) {
            print "the Windows output ends at line " NR; bad = 1; exit
        }
        ++lines
        if ($0 == other)
            next
        n = split($0, a, " ")
        m = split(other, b, " ")
        ok = a[1] == "v" && n == m
        for (i = 2; ok && i <= n; ++i)
            if (a[i] != b[i] && !(tiny(a[i]) && tiny(b[i])))
                ok = 0
        if (!ok) {
            if (++bad <= 10)
                print "line " NR ":\n  here:    " $0 "\n  Windows: " other
            next
        }
        ++nearZero
    }
    END {
        if (!bad && (getline other < windowsFile) > 0) {
            print "the Windows output is longer"; bad = 1
        }
        if (bad) {
            print bad " lines differ"
            exit 1
        }
        print "wine_numbers: " arch ": " lines " lines alike; " nearZero + 0 \
              " of them differ only in values below 1e-12"
    }' "$work/numbers-native.txt" || fail "the Windows program computes other numbers"
