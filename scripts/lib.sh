# Shared by the scripts: where the tree is, how it is configured and built.
# shellcheck shell=bash

CALORIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CALORIX_BUILD_DIR="${CALORIX_BUILD_DIR:-$CALORIX_ROOT/build}"
CALORIX_JOBS="${CALORIX_JOBS:-$(nproc)}"

# The generator a build folder was configured with (empty for a new folder). A folder configured by
# plain cmake (Unix Makefiles unless told otherwise) keeps its generator: CMake refuses another one.
calorix_generator() {
    sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$CALORIX_BUILD_DIR/CMakeCache.txt" 2>/dev/null || true
}

calorix_configure() {
    # $@: extra cmake arguments
    local generator=(-G Ninja)
    [ -z "$(calorix_generator)" ] || generator=()
    cmake -S "$CALORIX_ROOT" -B "$CALORIX_BUILD_DIR" "${generator[@]}" \
        -DCMAKE_BUILD_TYPE="${CALORIX_BUILD_TYPE:-RelWithDebInfo}" "$@"
}

calorix_configure_if_needed() {
    # $@: extra cmake arguments, used only when configuring. Once configured, the build's own rule
    # re-runs CMake when a CMakeLists.txt or .cmake file changed since, so a start with nothing
    # changed configures nothing; a folder configured by plain cmake keeps its settings.
    case "$(calorix_generator)" in
        Ninja) [ -f "$CALORIX_BUILD_DIR/build.ninja" ] && return 0 ;;
        "Unix Makefiles") [ -f "$CALORIX_BUILD_DIR/Makefile" ] && return 0 ;;
    esac
    if [ -n "$(calorix_generator)" ]; then
        cmake -S "$CALORIX_ROOT" -B "$CALORIX_BUILD_DIR" "$@"
    else
        calorix_configure "$@"
    fi
}

calorix_build() {
    cmake --build "$CALORIX_BUILD_DIR" --parallel "$CALORIX_JOBS" "$@"
}

# What the last ctest run in the build folder $1 skipped for want of something the machine lacks, a
# line "<test>: <why>" each: every test that needs FUSE and found none, and every program whose tests
# all skipped (which ctest reports as skipped, without saying why).
calorix_test_skips() {
    local log="$1/Testing/Temporary/LastTest.log"
    [ -f "$log" ] || return 0
    awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 }
         /needs FUSE \(/ { why = $0; sub(/^.*needs FUSE \(/, "needs FUSE (", why); print name ": " why }
         /^Every test of this program skipped: / && !/needs FUSE \(/ { why = $0; sub(/^Every test of this program skipped: /, "", why); print name ": every test skipped: " why }' \
        "$log" | sort -u
}
