#!/bin/sh
# Plays the whole film once under AddressSanitizer and UBSan at a small
# picture, leaks checked. Fails on any sanitizer report, on a GL error, and
# on leaks inside OSMesa beyond its own 480 bytes (see osmesa_leaks.supp).
#
# usage: tests/sanitized_film.sh FILM_OFFSCREEN SUPPRESSIONS
# Run in the folder that holds the film's pictures.
set -u
[ $# -eq 2 ] || {
    echo "usage: $0 FILM_OFFSCREEN SUPPRESSIONS" >&2
    exit 2
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    LSAN_OPTIONS="suppressions=$2:print_suppressions=1" \
    "$1" --size 64x48 2>"$log"
status=$?
cat "$log" >&2
[ $status -eq 0 ] || exit $status

# "Suppressions used:" lists count, bytes and the pattern.
suppressed=$(awk '$3 == "libOSMesa.so" { print $2 }' "$log")
if [ "${suppressed:-0}" -gt 480 ]; then
    echo "sanitized_film: $suppressed bytes leaked inside OSMesa, more than its own 480:" \
        "is a context left undestroyed?" >&2
    exit 1
fi
echo "sanitized_film: no sanitizer error; ${suppressed:-0} bytes of OSMesa's own leaks suppressed"
