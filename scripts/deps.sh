# Installs the Debian 12 packages Tumik needs. Sourced by play.sh and test.sh.
# Usage: install_deps [extra packages...]
install_deps() {
    local packages=(build-essential cmake pkg-config
        libsdl2-dev libsdl2-mixer-dev libcairo2-dev libgtk-3-dev libx11-dev libx11-xcb-dev libxext-dev libxcb-shm0-dev
        timgm6mb-soundfont fonts-liberation2 fonts-urw-base35
        "$@")
    local missing=()
    local p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
