#!/usr/bin/env bash
# Plays the whole film with the Windows build under Wine on a virtual X
# server, as a Windows user would: the .exe copied into a folder holding the
# pictures and started there. Passes when the film's window shows a picture
# that is not blank, Help > About opens the About dialog and Enter closes it,
# the window is still showing 200 s in (the 10,600 ticks of 20 ms cannot all
# have passed by then), and the program then ends by itself with exit code 0.
#
# usage: tests/wine_run.sh PROGRAM.exe MAKE_PICTURES WORKDIR
# WORKDIR keeps the Wine prefix (made on the first run, about 0.7 GB), the
# folder the film plays in and the screenshots.
set -euo pipefail

if [ -z "${WINE_RUN_INSIDE:-}" ]; then
    [ $# -eq 3 ] || {
        echo "usage: $0 PROGRAM.exe MAKE_PICTURES WORKDIR" >&2
        exit 2
    }
    export WINE_RUN_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$(realpath "$1")" "$(realpath "$2")" "$3"
fi

exe=$1
make_pictures=$2
work=$3
caption='^Projekt z Grafiki komputerowej - VELTRAX: Korvan kontra Dromid$'
about='^About OpenGL$'
# Wall-clock seconds the film runs at the least: 10,600 ticks of 20 ms.
filmSeconds=212
lateShot=200
limit=${WINE_RUN_LIMIT:-1500}

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
fail() {
    echo "wine_run: $*" >&2
    exit 1
}
[ -x "$wine" ] || fail "no wine64; run scripts/deps"
[ -f "$exe" ] || fail "no program $exe"
[ -x "$make_pictures" ] || fail "no picture tool $make_pictures"

mkdir -p "$work"
work=$(realpath "$work")
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# No .NET or browser engine to offer to install.
export WINEDLLOVERRIDES="mscoree,mshtml="
# llvmpipe keeps up with the film only when it rasterises on the calling thread.
export LP_NUM_THREADS=0

pid=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine_run: making the Wine prefix $WINEPREFIX"
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
        cat "$work/wineboot.log" >&2
        fail "wineboot failed"
    }
    "$wineserver" -w
fi

rm -rf "$work/film" "$work"/shot-*.png
mkdir -p "$work/film"
"$make_pictures" "$work/film" >/dev/null || fail "cannot make the pictures"
cp "$exe" "$work/film/"
cd "$work/film"

# Waits up to 30 s until no window has this name.
window_gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Counts the colours in the film's picture, inside the window below its menu
# bar.
picture_colours() {
    local shot=$1 x y w h
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$((X + 8)) y=$((Y + 40)) w=$((WIDTH - 16)) h=$((HEIGHT - 48))
    identify -format '%k' "${shot}[${w}x${h}+${x}+${y}]"
}

started=$SECONDS
timeout "$limit" "$wine" "$(basename "$exe")" &
pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name "$caption" 2>/dev/null | head -n 1) || true
[ -n "$window" ] || fail "no window captioned \"${caption:1:-1}\" within 60 s"
shown=$SECONDS

sleep 30
kill -0 "$pid" 2>/dev/null || fail "the program ended 30 s into the film"
import -window root "$work/shot-early.png"
colours=$(picture_colours "$work/shot-early.png")
echo "wine_run: 30 s in, the picture has $colours colours ($work/shot-early.png)"
[ "$colours" -ge 64 ] || fail "the picture 30 s into the film is blank ($colours colours)"

# Help > About through the access keys, closed again with Enter: the menu and
# the dialog come from the program's resources. Without a window manager the
# keyboard focus is handed over by hand.
timeout 30 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
xdotool key alt+h
xdotool key a
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "$about" 2>/dev/null | head -n 1) || true
[ -n "$dialog" ] || fail "Alt+H, A opened no About dialog"
import -window root "$work/shot-about.png"
timeout 30 xdotool windowfocus --sync "$dialog" || fail "cannot focus the About dialog"
xdotool key Return
window_gone "$about" || fail "Enter did not close the About dialog"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the About dialog"
echo "wine_run: Help > About opened the dialog ($work/shot-about.png) and Enter closed it"

wait=$((lateShot - (SECONDS - shown)))
[ "$wait" -le 0 ] || sleep "$wait"
xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1 ||
    fail "the window was gone ${lateShot} s into a film of at least ${filmSeconds} s"
import -window root "$work/shot-late.png"

code=0
wait "$pid" || code=$?
pid=
[ "$code" -ne 124 ] || fail "the film had not ended after ${limit} s"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "wine_run: the film played to its end in $((SECONDS - started)) s and exited with code 0"
