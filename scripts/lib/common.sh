# Shared by all scripts: the project's root, its packages and its CMake builds.
set -euo pipefail
export LC_ALL=C.UTF-8

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"

source scripts/lib/packages.sh

# build PRESET [TARGET...]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    need_packages cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools \
        libwine libwine-dev googletest
    # The tests are configured with the Wine that runs them.
    [[ $preset != checked* ]] || need_wine
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}
