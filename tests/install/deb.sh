#!/usr/bin/env bash
# Makes the Debian package of a build with CPack and checks its control fields and its
# contents; unpacked, its launcher link reaches the game and both programs start.
# Usage: deb.sh CPACK BUILD_DIR OUT BINDIR LIBDIR DATADIR MANDIR APP_ID VERSION
set -euo pipefail
cpack=$1 build=$2 out=$3 bindir=$4 libdir=$5 datadir=$6 mandir=$7 app_id=$8 version=$9

faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
command -v dpkg-shlibdeps >/dev/null || { echo "FAIL: dpkg-shlibdeps is not installed (package dpkg-dev)" >&2; exit 1; }

rm -rf "$out"
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out.log" 2>&1 || { cat "$out.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls "$out" >&2; echo "FAIL: not one package in $out" >&2; exit 1; }
deb=${debs[0]}

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tumik ] || fault "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fault "the package has version $(field Version), not $version"
[ "$(field Section)" = games ] || fault "the package is in section $(field Section)"
[ "$(field Maintainer)" = "The Tumik developers" ] || fault "the package's maintainer is $(field Maintainer)"
depends=$(field Depends)
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
# The libraries the programs link, as dpkg-shlibdeps found them, and what they only open by name.
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libcairo2 libgtk-3-0 libx11-6 libstdc++6 \
    fonts-liberation2 fonts-urw-base35 timgm6mb-soundfont; do
    grep -qxF "$package" <<<"$depended" || fault "Depends lacks $package: $depends"
done
dpkg-deb -I "$deb" >/dev/null || fault "dpkg-deb cannot read the package's control"

# Contents, with the paths the package installs to (under /usr unless absolute).
at() { [[ $1 = /* ]] && echo ".$1" || echo "./usr/$1"; }
bin=$(at "$bindir") home=$(at "$libdir")/tumik data=$(at "$datadir") man=$(at "$mandir")
listing=$(dpkg-deb -c "$deb")
paths=$(awk '{print $6}' <<<"$listing")
has() { grep -qxF "$1" <<<"$paths" || fault "the package lacks $1"; }
for path in "$home/tumik" "$bin/pbrain-tumik" "$bin/tumik" \
    "$data/applications/$app_id.desktop" "$data/metainfo/$app_id.metainfo.xml" "$data/mime/packages/$app_id.xml" \
    "$man/man6/tumik.6" "$man/man6/pbrain-tumik.6" "$data/icons/hicolor/scalable/apps/tumik.svg" "./usr/share/doc/tumik/copyright"; do
    has "$path"
done
for wav in X O humanwin humanlost click appear disappear; do has "$data/tumik/$wav.wav"; done
for n in 16 32 48 64 128 256; do has "$data/icons/hicolor/${n}x$n/apps/tumik.png"; done
grep -qE "^l.* $bin/tumik -> [^/]" <<<"$listing" || fault "$bin/tumik is not a relative link in the package"
grep -qE "^-rwxr-xr-x root/root .* $home/tumik$" <<<"$listing" || fault "$home/tumik is not an executable owned by root"

# Unpacked anywhere, the link reaches the game and both programs answer.
tree=$out/tree
dpkg-deb -x "$deb" "$tree"
[ "$(readlink -f "$tree/$bin/tumik")" = "$(readlink -f "$tree/$home/tumik")" ] || fault "$bin/tumik does not reach $home/tumik"
for program in tumik pbrain-tumik; do
    [ "$("$tree/$bin/$program" --version 2>&1)" = "$program $version" ] || fault "the packaged $program does not answer --version with $version"
done

[ "$faults" -eq 0 ] || exit 1
echo "deb: ok"
