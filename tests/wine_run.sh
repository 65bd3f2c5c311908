#!/usr/bin/env bash
# Plays the whole film with a Windows build, i686 or x86-64, under the Wine
# of its architecture on a virtual X server of its own, as a Windows user
# would: the .exe copied into a folder holding the pictures and started
# there. Passes when the film's window shows a picture that is not blank,
# Help > About opens the About dialog and Enter closes it, the window is
# still showing 200 s in (the 10,600 ticks of 20 ms cannot all have passed by
# then), and the program then ends by itself with exit code 0.
#
# usage: tests/wine_run.sh PROGRAM.exe MAKE_PICTURES WORKDIR
# WORKDIR keeps the Wine prefix (made on the first run, about 0.6 GB; shared
# with tests/wine_numbers.sh for a program of the same architecture), the
# folder the film plays in and the screenshots.
set -euo pipefail
[ $# -eq 3 ] || {
    echo "usage: $0 PROGRAM.exe MAKE_PICTURES WORKDIR" >&2
    exit 2
}
exe=$(realpath "$1")
make_pictures=$(realpath "$2")
work=$3
caption='^Projekt z Grafiki komputerowej - VELTRAX: Korvan kontra Dromid$'
about='^About OpenGL$'
# Wall-clock seconds the film runs at the least: 10,600 ticks of 20 ms.
filmSeconds=212
lateShot=200
limit=${WINE_RUN_LIMIT:-1500}

fail() {
    echo "wine_run: ${arch:+$arch: }$*" >&2
    exit 1
}
[ -x "$make_pictures" ] || fail "no picture tool $make_pictures"

mkdir -p "$work"
work=$(realpath "$work")
# shellcheck source=tests/wine_env.sh
. "$(dirname "$0")/wine_env.sh"
wine_env "$exe" "$work"
# llvmpipe keeps up with the film only when it rasterises on the calling thread.
export LP_NUM_THREADS=0

pid=
xvfb=
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# Xvfb takes the first free display itself, so runs side by side (the two
# architectures at once) cannot pick the same one.
rm -f "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY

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
echo "wine_run: $arch: 30 s in, the picture has $colours colours ($work/shot-early.png)"
[ "$colours" -ge 64 ] || fail "the picture 30 s into the film is blank ($colours colours)"

# Help > About through the access keys, closed again with Enter: the menu and
# the dialog come from the program's resources. Without a window manager the
# keyboard focus is handed over by hand.
# Under load a key can reach Wine before the menu it opens is up, so the
# keys are sent again, a few times, after Escape closes what opened.
dialog=
for _ in 1 2 3; do
    timeout 30 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
    xdotool key alt+h
    sleep 1
    xdotool key a
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "$about" 2>/dev/null | head -n 1) || true
    [ -z "$dialog" ] || break
    xdotool key Escape Escape
done
[ -n "$dialog" ] || fail "Alt+H, A opened no About dialog"
import -window root "$work/shot-about.png"
timeout 30 xdotool windowfocus --sync "$dialog" || fail "cannot focus the About dialog"
xdotool key Return
window_gone "$about" || fail "Enter did not close the About dialog"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the About dialog"
echo "wine_run: $arch: Help > About opened the dialog ($work/shot-about.png) and Enter closed it"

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
echo "wine_run: $arch: the film played to its end in $((SECONDS - started)) s and exited with code 0"
