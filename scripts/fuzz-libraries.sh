#!/usr/bin/env bash
# Builds copies of the picture and music libraries (libpng, libogg, libvorbisidec) with coverage
# and AddressSanitizer, for the fuzz targets alone: the system's copies have no coverage counters,
# so the fuzzer could not see how far into the decoders an input gets. Every other build links the
# system's libraries.
# Usage: scripts/fuzz-libraries.sh DIR   shared libraries, headers and pkg-config files in DIR/prefix
#
# The sources are Debian's source packages of the libraries the system has, fetched with apt-get
# through deb-src twins of the system's Debian sources, kept under DIR/apt (the system's apt setup
# is left alone). The installed version is taken when the mirror still has it, else the newest it
# has; a package whose Debian changes cannot be fetched is built from its upstream source with a
# warning (the only Debian change to libvorbisidec on amd64 is its packaging). Once built, the
# copies are reused until the compiler, this script or the system's packages change.
set -euo pipefail
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$dir/prefix"
jobs="${JOBS:-$(nproc)}"
packages=(libpng16-16 libogg0 libvorbisidec1)
# AddressSanitizer and coverage, without the undefined-behaviour checks our own code has: those stop
# at the libraries' harmless idioms (libogg adds 0 to a null pointer on an empty file), which we
# could neither mend nor tell apart from a finding of ours.
flags="-O2 -g -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"
wanted="$(clang --version | head -n 1) | $(sha1sum <"$0" | cut -c1-12) | $(dpkg-query -W -f='${Package}=${Version} ' "${packages[@]}")"
if [ -f "$prefix/built" ] && [ "$(cat "$prefix/built")" = "$wanted" ]; then
    exit 0
fi
started=$SECONDS
echo "building instrumented copies of ${packages[*]} in $prefix"

apt="$dir/apt"
rm -rf "$apt" "$prefix" "$dir/src"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d" "$prefix/lib" "$prefix/include" "$dir/src"
# deb-src twins of the system's enabled Debian sources, in both of apt's formats.
for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)URIs:[^\n]*debian/ && /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *no/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
        "$file" >>"$apt/sources.list.d/debian.sources"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$file" >>"$apt/sources.list.d/debian.list"
done
touch "$apt/sources.list"
options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
apt-get "${options[@]}" -qq update

# Unpacks the source of a binary package into DIR/src/NAME.
fetch() {
    local package="$1" name="$2" installed versions version
    installed="$(dpkg-query -W -f='${source:Version}' "$package")"
    versions="$(apt-cache "${options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -r -V)"
    local work="$dir/src/$name.fetch"
    mkdir -p "$work"
    for version in $installed $versions; do
        rm -rf "${work:?}"/*
        if (cd "$work" && apt-get "${options[@]}" -qq source --download-only "$package=$version" >/dev/null 2>&1); then
            # apt checked the files against the signed index; the key of the .dsc's own signature is
            # rarely installed.
            dpkg-source -x "$work"/*.dsc "$dir/src/$name" >/dev/null 2>&1
            return
        fi
    done
    local upstream
    upstream="$(ls "$work"/*.orig.tar.* 2>/dev/null | head -n 1)"
    [ -n "$upstream" ] || { echo "no source of $package could be fetched" >&2; exit 1; }
    echo "warning: Debian's changes to $package could not be fetched; building $(basename "$upstream")" >&2
    mkdir -p "$dir/src/$name"
    tar -xf "$upstream" -C "$dir/src/$name" --strip-components=1
}
fetch libogg0 ogg
fetch libpng16-16 png
fetch libvorbisidec1 tremor

# configure's test programs are built plainly (under the sanitizers they take minutes); the
# libraries with the flags above.
export CC=clang LDFLAGS="-Wl,-rpath,$prefix/lib"
(cd "$dir/src/ogg" && ./configure -q --prefix="$prefix" --libdir="$prefix/lib" --disable-static &&
    make -s -j"$jobs" CFLAGS="$flags" install) >"$dir/ogg.log" 2>&1 || { tail -n 40 "$dir/ogg.log"; exit 1; }
(cd "$dir/src/png" && ./configure -q --prefix="$prefix" --libdir="$prefix/lib" --disable-static &&
    make -s -j"$jobs" CFLAGS="$flags" install-libLTLIBRARIES install-pkgincludeHEADERS \
        install-nodist_pkgincludeHEADERS install-pkgconfigDATA install-header-links install-library-links) \
    >"$dir/png.log" 2>&1 || { tail -n 40 "$dir/png.log"; exit 1; }
# libvorbisidec has no configure script in its source; its library is the one list of files below,
# built with the definitions its configure gives on x86.
(
    cd "$dir/src/tremor"
    objects=()
    for source in mdct block window synthesis info floor1 floor0 vorbisfile res012 mapping0 registry \
        codebook sharedbook; do
        $CC $flags -fsigned-char -D_REENTRANT -DUSE_MEMORY_H -I. -I"$prefix/include" -c "$source.c" -o "$source.o"
        objects+=("$source.o")
    done
    $CC -shared $flags $LDFLAGS -Wl,-soname,libvorbisidec.so.1 -o "$prefix/lib/libvorbisidec.so.1" \
        "${objects[@]}" -L"$prefix/lib" -logg
    ln -sf libvorbisidec.so.1 "$prefix/lib/libvorbisidec.so"
    mkdir -p "$prefix/include/tremor"
    cp ivorbiscodec.h ivorbisfile.h config_types.h "$prefix/include/tremor/"
    sed -e "s|@prefix@|$prefix|; s|@exec_prefix@|$prefix|; s|@libdir@|$prefix/lib|" \
        -e "s|@includedir@|$prefix/include|; s|@VERSION@|1.2.1|" vorbisidec.pc.in >"$prefix/lib/pkgconfig/vorbisidec.pc"
) >"$dir/tremor.log" 2>&1 || { tail -n 40 "$dir/tremor.log"; exit 1; }

echo "$wanted" >"$prefix/built"
echo "built the instrumented libraries in $((SECONDS - started))s"
