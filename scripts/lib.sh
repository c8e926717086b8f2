# Shared by the scripts: where the tree is, how it is configured and built.
# shellcheck shell=bash

CALORIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CALORIX_BUILD_DIR="${CALORIX_BUILD_DIR:-$CALORIX_ROOT/build}"
CALORIX_JOBS="${CALORIX_JOBS:-$(nproc)}"

calorix_configure() {
    # $@: extra cmake arguments
    cmake -S "$CALORIX_ROOT" -B "$CALORIX_BUILD_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE="${CALORIX_BUILD_TYPE:-RelWithDebInfo}" "$@"
}

calorix_configure_if_needed() {
    # $@: extra cmake arguments, used only when configuring. Once configured, the build's own rule
    # re-runs CMake when a CMakeLists.txt or .cmake file changed since, so a start with nothing
    # changed configures nothing.
    if [ -f "$CALORIX_BUILD_DIR/build.ninja" ] && [ -f "$CALORIX_BUILD_DIR/CMakeCache.txt" ]; then
        return 0
    fi
    calorix_configure "$@"
}

calorix_build() {
    cmake --build "$CALORIX_BUILD_DIR" --parallel "$CALORIX_JOBS" "$@"
}
