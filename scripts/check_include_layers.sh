#!/usr/bin/env bash
# Lists the includes between the subfolders of kzeron/ and of core/model/ and
# fails when they form a cycle: each subfolder has one job, and the arrows
# between subfolders run one way. A folder without subfolders passes.
# Usage: scripts/check_include_layers.sh [REPOSITORY_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

# "<including subfolder> <included subfolder>" for each include of a file in
# one subfolder of $1 that names a file in another; an include is read from
# the repository root first, then from the including file's folder.
arrows_of() {
    local layered="$1" file from included target to
    find "$layered" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort |
        while read -r file; do
            from="${file#"$layered"/}"
            from="${from%%/*}"
            sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\([^">]*\)[">].*/\1/p' "$file" |
                while read -r included; do
                    target=""
                    if [ -f "$included" ]; then
                        target="$included"
                    elif [ -f "$(dirname "$file")/$included" ]; then
                        target="$(realpath -m --relative-to=. "$(dirname "$file")/$included")"
                    fi
                    case "$target" in
                        "$layered"/*/*) ;;
                        *) continue ;;
                    esac
                    to="${target#"$layered"/}"
                    to="${to%%/*}"
                    [ "$to" != "$from" ] && echo "$from $to"
                done
        done
}

status=0
for layered in kzeron core/model; do
    arrows="$(arrows_of "$layered")"
    if [ -z "$arrows" ]; then
        echo "$layered/: no includes between subfolders"
        continue
    fi
    echo "$layered/: includes between subfolders (including -> included: count)"
    sort <<<"$arrows" | uniq -c | while read -r count from to; do
        echo "  $from -> $to: $count"
    done
    # tsort lists the included folder before the one that includes it, and
    # names the folders of a cycle when there is one.
    if order="$(awk '{ print $2, $1 }' <<<"$arrows" | tsort 2>&1)"; then
        echo "$layered/: no cycle; lowest first: $(tr '\n' ' ' <<<"$order")"
    else
        echo "$layered/: INCLUDE CYCLE between these subfolders (see the arrows above):" >&2
        grep '^tsort: ' <<<"$order" | grep -v 'input contains a loop' | sed 's/^tsort: /  /' >&2
        status=1
    fi
done
exit "$status"
