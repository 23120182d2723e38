# Shared by all scripts: the project's root, its packages and its CMake builds.
set -euo pipefail
export LC_ALL=C.UTF-8

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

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

# build PRESET [TARGET...]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    need_packages cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools \
        libwine libwine-dev googletest
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}
