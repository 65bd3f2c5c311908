#!/usr/bin/env bash
# Drives the real desktop program as a person would: finds its window by its
# caption, opens About through the access keys (Alt+H, A), closes it with
# Enter, quits through File > Exit (Alt+F, X) and expects exit code 0.
# Runs inside an X server (xvfb-run); the working directory holds the pictures.
set -u
program=$1
caption='^Projekt z Grafiki komputerowej - VELTRAX: Korvan kontra Dromid$'
about='^About OpenGL$'

"$program" &
pid=$!

fail() {
    echo "desktop_smoke: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to 30 s for a window with this name; prints its id.
find_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Waits up to 30 s until no window has this name.
window_gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

window=$(find_window "$caption")
[ -n "$window" ] || fail "no window captioned \"${caption:1:-1}\""
timeout 30 xdotool windowfocus --sync "$window" || fail "cannot focus the window"

xdotool key alt+h
xdotool key a
dialog=$(find_window "$about")
[ -n "$dialog" ] || fail "Alt+H, A opened no About dialog"
kill -0 "$pid" 2>/dev/null || fail "the program ended with About open"

xdotool key Return
window_gone "$about" || fail "Enter did not close About"
kill -0 "$pid" 2>/dev/null || fail "the program ended when About closed"

timeout 30 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
xdotool key alt+f
xdotool key x
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "File > Exit did not end the program"
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code after File > Exit"
echo "desktop_smoke: window found, About opened and closed, File > Exit gave exit code 0"
