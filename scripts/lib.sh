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

calorix_build() {
    cmake --build "$CALORIX_BUILD_DIR" --parallel "$CALORIX_JOBS" "$@"
}
