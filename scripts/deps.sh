# Sourced by ./run and ./test: makes sure the Debian packages the build needs are present.
PURRLOT_PACKAGES=(
    cmake g++ make pkg-config git python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsqlite3-dev zlib1g-dev libpng-dev libcgif-dev libgif-dev libfmt-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk
)

purrlot_ensure_deps() {
    local missing=()
    local p
    for p in "${PURRLOT_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y --no-install-recommends "${missing[@]}"
    else
        echo "Some packages are missing. Run this once, then try again:" >&2
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
}

# PURRLOT_JOBS caps the build and test parallelism (several builds sharing one machine).
purrlot_jobs() {
    if [ -n "${PURRLOT_JOBS:-}" ]; then
        echo "$PURRLOT_JOBS"
    else
        nproc 2>/dev/null || echo 2
    fi
}
