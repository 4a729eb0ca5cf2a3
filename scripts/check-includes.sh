#!/usr/bin/env bash
# Prints the folder-to-folder include edges of src/ and fails on any edge the layering does
# not allow. Each folder may include its own headers and those of the folders listed for it;
# every folder may include base, which includes nothing of ours.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [base]=""
    [model]=""
    [platform]=""
    [assets]=""
    [ai]="model"
    [audio]="model platform"
    [files]="model platform"
    [game]="model ai"
    [brain]="model ai"
    [display]="game model ai platform assets"
    [ui]="display game model ai platform assets audio files"
    [app]="ui display game model ai platform assets audio files brain"
)

status=0
edges=$(
    for dir in src/*/; do
        from=$(basename "$dir")
        grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$dir" 2>/dev/null |
            sed -E 's/.*"([a-z_]+)\/.*/\1/' | sed "s/^/$from /"
    done | sort | uniq -c | awk '{print $2, $3, $1}'
)

while read -r from to count; do
    [ -z "$from" ] && continue
    [ "$from" = "$to" ] && continue
    if [ -z "${allowed[$from]+set}" ]; then
        echo "src/$from: a folder the layering does not know" >&2
        status=1
        continue
    fi
    if [ "$to" = base ] || [[ " ${allowed[$from]} " == *" $to "* ]]; then
        printf '%-8s -> %-8s %4d\n' "$from" "$to" "$count"
    else
        printf '%-8s -> %-8s %4d   NOT ALLOWED\n' "$from" "$to" "$count"
        status=1
    fi
done <<<"$edges"

# A header included from the wrong folder is listed by name, so the fault is easy to find.
if [ "$status" -ne 0 ]; then
    for dir in src/*/; do
        from=$(basename "$dir")
        [ -z "${allowed[$from]+set}" ] && continue
        grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/[^"]*"' "$dir" |
            while IFS= read -r hit; do
                to=$(sed -E 's/.*"([a-z_]+)\/.*/\1/' <<<"$hit")
                [ "$to" = "$from" ] && continue
                [ "$to" = base ] || [[ " ${allowed[$from]} " == *" $to "* ]] || echo "  $hit" >&2
            done
    done
fi
exit "$status"
