# The Debian packages that the scripts install before they use them.

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        # A package of two architectures answers once for each.
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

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

# Installs Wine, and sets wine32=yes where it runs 32-bit programs too. Once a script is enough.
need_wine() {
    [[ -z ${wine32+set} ]] || return 0
    need_packages wine wine64 fonts-wine fonts-liberation
    wine32=
    ! need_wine32 || wine32=yes
}
