# Sourced by tests/wine_numbers.sh and tests/wine_run.sh: chooses the Wine
# that runs a Windows program, by the machine its PE header names (32-bit
# Wine for i686, wine64 for x86-64), and makes or reuses a prefix of that
# architecture in WORKDIR/prefix. The caller defines fail.
#
# usage: wine_env PROGRAM.exe WORKDIR
# sets wine, wineserver and arch, and exports the WINE* variables.

wine_env() {
    local exe=$1 work=$2 at machine
    [ -f "$exe" ] || fail "no program $exe"
    # The PE header's offset is at byte 60; its machine field follows "PE\0\0".
    at=$(od -An -tu4 -j60 -N4 "$exe" 2>/dev/null | tr -d ' ') || at=0
    machine=$(od -An -tx2 -j$((${at:-0} + 4)) -N2 "$exe" 2>/dev/null | tr -d ' ') || machine=
    case $machine in
    014c)
        arch=i686
        export WINEARCH=win32
        wine=/usr/lib/wine/wine
        [ -x "$wine" ] || fail "no 32-bit Wine ($wine, package wine32:i386); run scripts/deps test"
        ;;
    8664)
        arch=x86-64
        export WINEARCH=win64
        wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
        [ -x "$wine" ] || fail "no wine64; run scripts/deps test"
        ;;
    *) fail "$exe is no i686 or x86-64 Windows program" ;;
    esac
    wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

    export WINEPREFIX=$work/prefix
    export WINEDEBUG=-all
    # No .NET or browser engine to offer to install.
    export WINEDLLOVERRIDES="mscoree,mshtml="

    if [ -f "$WINEPREFIX/system.reg" ]; then
        # Wine refuses a prefix of the other architecture with a less clear message.
        grep -qx "#arch=$WINEARCH" "$WINEPREFIX/system.reg" ||
            fail "$WINEPREFIX is not a $WINEARCH prefix; give the $arch program a WORKDIR of its own"
        return 0
    fi
    echo "$(basename "$0" .sh): making the $WINEARCH Wine prefix $WINEPREFIX"
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
        cat "$work/wineboot.log" >&2
        fail "wineboot failed"
    }
    "$wineserver" -w
}
