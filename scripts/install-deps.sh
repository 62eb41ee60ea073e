#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. lld links every program
# (CMakeLists.txt takes it when it is there). FreeType, the DejaVu fonts and oggenc (vorbis-tools) are
# build tools of the data: the game never links them. dpkg-dev and make build the fuzz build's
# instrumented libraries (scripts/fuzz-libraries.sh).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache lld
    libgtest-dev libgmock-dev libbenchmark-dev
    libpng-dev zlib1g-dev libvorbisidec-dev libogg-dev libsdl2-dev
    libfreetype-dev fonts-dejavu-core vorbis-tools
    clang libclang-rt-14-dev clang-format
    dpkg-dev make
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
fi
