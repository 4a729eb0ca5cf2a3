#!/usr/bin/env bash
# Makes the source tarball with CPack and checks that it holds the tree as git knows it:
# every tracked file, and nothing git ignores (build folders) nor git's own metadata.
# Usage: source.sh CPACK BUILD_DIR SOURCE_DIR OUT VERSION
set -euo pipefail
cpack=$1 build=$2 source=$3 out=$4 version=$5

faults=0
fault() { echo "FAIL: $*" >&2; faults=$((faults + 1)); }

rm -rf "$out"
"$cpack" --config "$build/CPackSourceConfig.cmake" -B "$out" >"$out.log" 2>&1 || { cat "$out.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
tarball=$out/tumik-$version.tar.xz
[ -f "$tarball" ] || { ls "$out" >&2; echo "FAIL: no $tarball" >&2; exit 1; }
tar -tJf "$tarball" | grep -v '/$' | sort >"$out/files"
sed -i "s|^tumik-$version/||" "$out/files"

for file in CMakeLists.txt LICENSE NEWS.md README.md src/app/main.cpp; do
    grep -qxF "$file" "$out/files" || fault "the tarball lacks $file"
done
grep -E '(^|/)\.git(/|$)|^build(-[^/]*)?/|(^|/)CMakeCache\.txt$' "$out/files" >&2 && fault "the tarball holds git metadata or a build"

# The same against git itself, where the source is a git checkout.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    missing=$(cd "$source" && git ls-files | while read -r f; do [ -e "$f" ] && echo "$f"; done | sort | comm -23 - "$out/files")
    [ -z "$missing" ] || fault "the tarball lacks tracked files: $missing"
    ignored=$(cd "$source" && git check-ignore --no-index --stdin <"$out/files" || true)
    [ -z "$ignored" ] || fault "the tarball holds files git ignores: $ignored"
fi

[ "$faults" -eq 0 ] || exit 1
echo "source: ok"
