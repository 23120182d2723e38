# Runs Windows programs: a Wine prefix in the build folder and, on request, a virtual display.
export WINEPREFIX=$root/build/wine
export WINEDEBUG=${WINEDEBUG:--all}
# Without a debugger a crash ends the program instead of waiting in a dialog.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"

display_pid=

# Whether this machine runs 32-bit programs: a 96-byte 32-bit ELF program that exits with 42.
runs_32_bit() {
    local elf=7f454c460101010000000000000000000200030001000000548004083400000000000000000000003400200001000000
    elf+=000000000100000000000000008004080080040860000000600000000500000000100000b801000000bb2a000000cd80
    local probe status=0
    probe=$(mktemp)
    # shellcheck disable=SC2059
    printf "$(sed 's/../\\x&/g' <<<"$elf")" >"$probe"
    chmod +x "$probe"
    "$probe" 2>/dev/null || status=$?
    rm -f "$probe"
    ((status == 42))
}

# Installs the 32-bit half of Wine where it can run. Installed elsewhere it would break the wine command.
need_wine32() {
    runs_32_bit || return 1
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
    need_packages wine32:i386
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
}

use_virtual_display() {
    need_packages xvfb
    local number
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -u "$number" DISPLAY
    export DISPLAY=:$DISPLAY
}

# With the 32-bit half installed, the bare wine command starts Wine's own programs in 32 bits.
wine64() {
    if [[ -x /usr/lib/wine/wine64 ]]; then /usr/lib/wine/wine64 "$@"; else wine "$@"; fi
}

# A prefix made before the 32-bit half was installed starts nothing afterwards.
prefix_is_ready() {
    [[ -f $WINEPREFIX/.ready ]] || return 1
    [[ ! -x /usr/lib/wine/wine ]] || [[ -f $WINEPREFIX/drive_c/windows/syswow64/kernel32.dll ]]
}

make_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    # Without these files Tahoma, Marlett and MS Sans Serif all become one substitute.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.ready"
}

# Starts Wine on the current display, until the script ends.
start_wine() {
    trap stop_wine EXIT
    need_packages wine wine64 fonts-wine fonts-liberation
    wine32=
    ! need_wine32 || wine32=yes
    prefix_is_ready || make_prefix
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    # The virtual display has no window manager, and Wine would wait two seconds for it at each closing window.
    local managed=Y
    [[ -z $display_pid ]] || managed=N
    # Wine's services inherit the first program's output and would hold a pipe open.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f >/dev/null 2>&1 </dev/null
}

# register_library PRESET
register_library() {
    (cd "build/$1" && wine64 regsvr32 /s TolvanPropertyList.ocx)
}
