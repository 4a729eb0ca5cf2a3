#!/usr/bin/env bash
# Prints the folder-to-folder include edges of src/ and fails on any edge the layering does
# not allow. Each folder may include its own headers and those of the folders listed for it;
# every folder may include base, which includes nothing of ours. Also fails on mutable state
# at namespace or static scope in src/ outside the short list below.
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
# Mutable state at namespace or static scope: a static that is neither const nor constexpr
# (locals, globals and data members alike), or a variable declared at the start of a line
# (namespace scope, as this code base lays it out) that is not const. Every piece of state
# has an owner that hands it on; only a C interface that passes no context of its own may
# force such state, and each such place is listed here as file:name, with its reason.
# None is needed today: the X server's I/O error hook (x11_desktop.cpp) keeps no state, and
# the signal thread shares only the SDL host's own EndSignal object.
allowed_state=(
)
found_state=$(
    {
        grep -rnE '^[[:space:]]*(inline[[:space:]]+)?static[[:space:]]' src --include='*.h' --include='*.cpp' |
            sed 's/^/static:/'
        grep -rnE '^[A-Za-z_]' src --include='*.h' --include='*.cpp' | sed 's/^/line:/'
    } | perl -ne '
        my ($kind, $file, $line, $code) = /^(\w+):([^:]+):(\d+):(.*)$/ or next;
        (my $decl = $code) =~ s{//.*}{};
        next if $kind eq "line" &&
            $decl =~ /^(namespace|using|typedef|struct|class|enum|template|union|extern\s+"C"|return|friend)\b/;
        # Up to the first "(" of a function, or to what starts an initialiser or ends the declaration.
        $decl =~ /^([^=;{\[(]*)([=;{\[(])/ or next;
        my ($head, $end) = ($1, $2);
        next if $end eq "(" || $head =~ /\boperator\s*$/ || $head =~ /\b(const|constexpr)\b/;
        $head =~ /[\w>*&]\s*[\s*&]\s*([A-Za-z_]\w*)\s*$/ or next;
        print "$file $1 $file:$line:$code\n";'
)
while read -r file name where; do
    [ -z "$file" ] && continue
    [[ " ${allowed_state[*]} " == *" $file:$name "* ]] && continue
    echo "mutable state at namespace or static scope: $where" >&2
    status=1
done <<<"$found_state"
exit "$status"
