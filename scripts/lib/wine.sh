# Runs Windows programs: a Wine prefix in the build folder and, on request, a virtual display.
export WINEDEBUG=${WINEDEBUG:--all}
# Without a debugger a crash ends the program instead of waiting in a dialog.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"

display_pid=

# wine_of x64|x86: the loader of one width. With both halves installed the bare wine command takes the 32-bit
# one, which also starts Wine's own programs (regsvr32, cscript, reg) in 32 bits.
wine_of() {
    if [[ $1 == x86 ]]; then
        echo /usr/lib/wine/wine
    elif [[ -x /usr/lib/wine/wine64 ]]; then
        echo /usr/lib/wine/wine64
    else
        command -v wine
    fi
}

# need_width PRESET: ends the script with a plain word where the preset's programs cannot run.
need_width() {
    [[ $(width_of "$1") == x86 ]] || return 0
    need_wine
    [[ -n $wine32 ]] || {
        echo "This machine does not run 32-bit programs." >&2
        exit 1
    }
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
}

# The tests type through the display's X server with xdotool, as a person's keys come.
use_virtual_display() {
    need_packages xvfb xdotool
    local number
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -u "$number" DISPLAY || {
        echo "Xvfb did not start a virtual display." >&2
        exit 1
    }
    export DISPLAY=:$DISPLAY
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

# start_wine PREFIX: starts Wine in build/PREFIX on the current display, until the script ends. Each script
# has a prefix of its own: a Wine server serves one display, and ending it ends all of its programs.
start_wine() {
    export WINEPREFIX=$root/build/$1
    need_wine
    mkdir -p build
    local lock
    exec {lock}>"$WINEPREFIX.lock"
    flock -n "$lock" || {
        echo "build/$1 is in use by another run of this script." >&2
        exit 1
    }
    trap stop_wine EXIT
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

# width_of PRESET: x86 for the presets of the 32-bit library, else x64.
width_of() {
    if [[ $1 == *x86 ]]; then echo x86; else echo x64; fi
}

# register_library PRESET: registers build/PRESET/TolvanPropertyList.ocx with the regsvr32 of its width.
register_library() {
    (cd "build/$1" && "$(wine_of "$(width_of "$1")")" regsvr32 /s TolvanPropertyList.ocx)
}
