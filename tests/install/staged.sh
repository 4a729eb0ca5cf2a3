#!/usr/bin/env bash
# Installs the build into a staging folder and checks every installed file the desktop
# needs: programs, the relative launcher link, sounds, icons, manuals, desktop entry and
# software-centre metadata (both through their validators).
# Usage: staged.sh CMAKE BUILD_DIR STAGE PREFIX BINDIR LIBDIR DATADIR MANDIR SOUNDS_FROM_PROGRAM APP_ID
set -euo pipefail
cmake=$1 build=$2 stage=$3 prefix=$4 bindir=$5 libdir=$6 datadir=$7 mandir=$8 sounds_from_program=$9 app_id=${10}

faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed (package $2)" >&2; exit 1; }; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" >"$stage.log" 2>&1 || { cat "$stage.log" >&2; echo "FAIL: install" >&2; exit 1; }
root=$stage$prefix
[[ $bindir = /* ]] || bindir=$root/$bindir
[[ $libdir = /* ]] || libdir=$root/$libdir
[[ $datadir = /* ]] || datadir=$root/$datadir
[[ $mandir = /* ]] || mandir=$root/$mandir
home=$libdir/tumik

# Programs, and a launcher link that stays inside whatever folder the install is staged in.
[ -x "$home/tumik" ] && [ ! -L "$home/tumik" ] || fault "no game executable in $home"
[ -x "$bindir/pbrain-tumik" ] || fault "no pbrain-tumik in $bindir"
link=$(readlink "$bindir/tumik" || true)
[ -n "$link" ] || fault "$bindir/tumik is not a link"
[[ $link = /* ]] && fault "$bindir/tumik points to the absolute $link"
[ "$(readlink -f "$bindir/tumik")" = "$(readlink -f "$home/tumik")" ] || fault "$bindir/tumik ($link) does not reach $home/tumik"

# Sounds in the data folder, which the game reaches from its own folder.
sounds=$datadir/tumik
for wav in X O humanwin humanlost click appear disappear; do
    [ -s "$sounds/$wav.wav" ] || fault "no $wav.wav in $sounds"
    [ -e "$home/$wav.wav" ] && fault "$wav.wav also beside the program, where it hides the data folder"
done
[ "$(readlink -f "$home/$sounds_from_program")" = "$(readlink -f "$sounds")" ] ||
    fault "the game looks for its sounds in $home/$sounds_from_program, not $sounds"

# Icons: a PNG of each themed size whose header gives that size, and the scalable one.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $2 * 65536 + $3 * 256 + $4 "x" $6 * 65536 + $7 * 256 + $8}'; }
for n in 16 32 48 64 128 256; do
    icon=$datadir/icons/hicolor/${n}x$n/apps/tumik.png
    if [ ! -f "$icon" ]; then fault "no ${n}px icon"; continue; fi
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fault "$icon is not a PNG"
    [ "$(png_size "$icon")" = "${n}x$n" ] || fault "$icon is $(png_size "$icon"), not ${n}x$n"
done
grep -q '<svg' "$datadir/icons/hicolor/scalable/apps/tumik.svg" 2>/dev/null || fault "no scalable icon"

# Manual pages in the games section.
for page in tumik pbrain-tumik; do
    file=$mandir/man6/$page.6
    grep -qi "^\.TH $page 6 " "$file" 2>/dev/null || fault "no section 6 manual for $page"
done

# The desktop entry and the metadata, each through its validator.
desktop=$datadir/applications/$app_id.desktop
metainfo=$datadir/metainfo/$app_id.metainfo.xml
if desktop-file-validate "$desktop"; then
    grep -qx 'Icon=tumik' "$desktop" || fault "the desktop entry does not name the tumik icon"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$bindir/$exec_name" ] || fault "the desktop entry runs $exec_name, which is not in $bindir"
else
    fault "desktop-file-validate rejects $desktop"
fi
if report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1); then
    # Errors fail validation; warnings and pedantic remarks fail here too.
    grep -E '^[EWP]: ' <<<"$report" && fault "appstreamcli has remarks on $metainfo"
else
    echo "$report" >&2
    fault "appstreamcli rejects $metainfo"
fi
# The tree as a whole: the metadata's launchable and icon found where it says.
appstreamcli validate-tree --no-net --pedantic "$root" >&2 || fault "appstreamcli rejects the installed tree"
grep -q "<id>$app_id</id>" "$metainfo" || fault "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fault "the metadata does not launch $app_id.desktop"

[ "$faults" -eq 0 ] || exit 1
echo "install: ok"
