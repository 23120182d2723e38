# Runs Windows programs: a Wine prefix in the build folder and, on request, a virtual display.
export WINEPREFIX=$root/build/wine
export WINEDEBUG=${WINEDEBUG:--all}
# Without a debugger a crash ends the program instead of waiting in a dialog.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"

display_pid=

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
    [[ -f $WINEPREFIX/.ready ]] || make_prefix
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
    (cd "build/$1" && wine regsvr32 /s TolvanPropertyList.ocx)
}
