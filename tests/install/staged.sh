#!/usr/bin/env bash
# Installs a build into a staging folder and checks every installed file the desktop
# needs: programs, the relative launcher link, sounds, icons, manuals, desktop entry,
# software-centre metadata and file types (each through its validator), and that the
# install manifest lists exactly what was installed.
# Usage: staged.sh CMAKE BUILD_DIR STAGE PREFIX BINDIR LIBDIR DATADIR MANDIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 stage=$3 prefix=$4 bindir=$5 libdir=$6 datadir=$7 mandir=$8 app_id=$9 version=${10}

faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is not installed (package $2)" >&2; exit 1; }; }
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xmllint libxml2-utils
need update-mime-database shared-mime-info

rm -rf "$stage"
DESTDIR=$stage "$cmake" --install "$build" >"$stage.log" 2>&1 || { cat "$stage.log" >&2; echo "FAIL: install" >&2; exit 1; }
root=$stage$prefix
[[ $bindir = /* ]] && bindir=$stage$bindir || bindir=$root/$bindir
[[ $libdir = /* ]] && libdir=$stage$libdir || libdir=$root/$libdir
[[ $datadir = /* ]] && datadir=$stage$datadir || datadir=$root/$datadir
[[ $mandir = /* ]] && mandir=$stage$mandir || mandir=$root/$mandir
home=$libdir/tumik

# Uninstalling by the manifest must leave nothing behind, and remove nothing it did not install.
manifest=$build/install_manifest.txt
diff <(find "$stage" ! -type d -printf '/%P\n' | sort) <(sort "$manifest") >&2 ||
    fault "the install manifest (>) and the staged files (<) differ"

# Programs, and a launcher link that stays inside whatever folder the install is staged in.
[ -x "$home/tumik" ] && [ ! -L "$home/tumik" ] || fault "no game executable in $home"
[ -x "$bindir/pbrain-tumik" ] || fault "no pbrain-tumik in $bindir"
link=$(readlink "$bindir/tumik" || true)
[ -n "$link" ] || fault "$bindir/tumik is not a link"
[[ $link = /* ]] && fault "$bindir/tumik points to the absolute $link"
[ "$(readlink -f "$bindir/tumik")" = "$(readlink -f "$home/tumik")" ] || fault "$bindir/tumik ($link) does not reach $home/tumik"
for program in "$bindir/tumik" "$bindir/pbrain-tumik"; do
    answer=$("$program" --version 2>&1) || fault "$program --version failed: $answer"
    [ "$answer" = "$(basename "$program") $version" ] || fault "$program --version says \"$answer\", not version $version"
done

# Sounds in the data folder, which the game reaches from its own folder: the relative path
# built into the program is the one between the two installed folders.
sounds=$datadir/tumik
for wav in X O humanwin humanlost click appear disappear; do
    [ -s "$sounds/$wav.wav" ] || fault "no $wav.wav in $sounds"
    [ -e "$home/$wav.wav" ] && fault "$wav.wav also beside the program, where it hides the data folder"
done
from_program=$(realpath -m --relative-to="$home" "$sounds")
tr '\0' '\n' <"$home/tumik" | grep -xF "$from_program" >/dev/null ||
    fault "the game does not look for its sounds in $from_program, the way from $home to $sounds"

# Icons: a PNG of each themed size whose header gives that size, and the scalable one.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $2 * 65536 + $3 * 256 + $4 "x" $6 * 65536 + $7 * 256 + $8}'; }
for n in 16 32 48 64 128 256; do
    icon=$datadir/icons/hicolor/${n}x$n/apps/tumik.png
    if [ ! -f "$icon" ]; then fault "no ${n}px icon"; continue; fi
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fault "$icon is not a PNG"
    [ "$(png_size "$icon")" = "${n}x$n" ] || fault "$icon is $(png_size "$icon"), not ${n}x$n"
done
grep -q '<svg' "$datadir/icons/hicolor/scalable/apps/tumik.svg" 2>/dev/null || fault "no scalable icon"

# Manual pages in the games section, of this version.
for page in tumik pbrain-tumik; do
    file=$mandir/man6/$page.6
    grep -qi "^\.TH $page 6 .* \"Tumik $version\"" "$file" 2>/dev/null || fault "no section 6 manual of version $version for $page"
done

# The file types: valid XML, and a MIME database built from it alone knows both types.
mime=$datadir/mime/packages/$app_id.xml
mime_db=$stage.mime
rm -rf "$mime_db"
mkdir -p "$mime_db/packages"
if xmllint --noout "$mime" && cp "$mime" "$mime_db/packages/" && update-mime-database "$mime_db" >/dev/null 2>&1; then
    globs=$(cut -d: -f2- "$mime_db/globs2")
    grep -qxF 'application/x-tumik-record:*.mlf' <<<"$globs" || fault "no type for *.mlf"
    grep -qxF 'application/x-gomoku-psq:*.psq' <<<"$globs" || fault "no type for *.psq"
else
    fault "$mime is not a valid file-type description"
fi

# The desktop entry and the metadata, each through its validator.
desktop=$datadir/applications/$app_id.desktop
metainfo=$datadir/metainfo/$app_id.metainfo.xml
if desktop-file-validate "$desktop"; then
    grep -qx 'Icon=tumik' "$desktop" || fault "the desktop entry does not name the tumik icon"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$bindir/$exec_name" ] || fault "the desktop entry runs $exec_name, which is not in $bindir"
    # Every type the entry opens is one the file types define.
    for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
        [ -f "$mime_db/$type.xml" ] || fault "the desktop entry opens $type, which $mime does not define"
    done
else
    fault "desktop-file-validate rejects $desktop"
fi
if report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1); then
    # Not even a pedantic remark or a hint is let through.
    grep -E '^[EWIP]: ' <<<"$report" && fault "appstreamcli has remarks on $metainfo"
else
    echo "$report" >&2
    fault "appstreamcli rejects $metainfo"
fi
# The tree as a whole: the metadata's launchable and icon found where it says.
appstreamcli validate-tree --no-net --pedantic "$root" >&2 || fault "appstreamcli rejects the installed tree"
grep -q "<id>$app_id</id>" "$metainfo" || fault "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fault "the metadata does not launch $app_id.desktop"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" || fault "the metadata has no release $version"

[ "$faults" -eq 0 ] || exit 1
echo "install: ok"
