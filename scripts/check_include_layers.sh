#!/usr/bin/env bash
# Lists the includes between the subfolders of each layered folder and fails
# when they form a cycle: each subfolder has one job, and the arrows between
# subfolders run one way. The few arrows that run back on purpose are listed,
# each with its reason, in scripts/include_layers_allowed.txt; they are shown
# but left out of the cycle search. A folder without subfolders passes.
# Usage: scripts/check_include_layers.sh [REPOSITORY_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
allowed_file="scripts/include_layers_allowed.txt"

# "<including subfolder> <included subfolder> <included file>" for each
# include of a file in one subfolder of $1 that names a file in another; an
# include is read from the repository root first, then from the including
# file's folder.
arrows_of() {
    local layered="$1" file from included included_header to
    find "$layered" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort |
        while read -r file; do
            from="${file#"$layered"/}"
            from="${from%%/*}"
            sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\([^">]*\)[">].*/\1/p' "$file" |
                while read -r included; do
                    included_header=""
                    if [ -f "$included" ]; then
                        included_header="$included"
                    elif [ -f "$(dirname "$file")/$included" ]; then
                        included_header="$(realpath -m --relative-to=. "$(dirname "$file")/$included")"
                    fi
                    case "$included_header" in
                        "$layered"/*/*) ;;
                        *) continue ;;
                    esac
                    to="${included_header#"$layered"/}"
                    to="${to%%/*}"
                    [ "$to" != "$from" ] && echo "$from $to $included_header"
                done
        done
}

# The allowed arrows of $1 as "<including subfolder> <included file>".
allowed_of() {
    sed -e 's/#.*//' "$allowed_file" | awk -v layered="$1" '$1 == layered { print $2, $3 }'
}

# Splits the arrows of $1 read on standard input: allowed ones go to the
# file named by $2, the others to standard output.
split_allowed() {
    local layered="$1" allowed_out="$2" including_folder included_folder included_header
    local permitted_arrows
    permitted_arrows="$(allowed_of "$layered")"
    : >"$allowed_out"
    while read -r including_folder included_folder included_header; do
        if grep -qxF "$including_folder $included_header" <<<"$permitted_arrows"; then
            echo "$including_folder $included_folder $included_header" >>"$allowed_out"
        else
            echo "$including_folder $included_folder $included_header"
        fi
    done
}

count_arrows() {
    awk '{ print $1, $2 }' | sort | uniq -c | while read -r count from to; do
        echo "  $from -> $to: $count"
    done
}

status=0
allowed_arrows="$(mktemp)"
trap 'rm -f "$allowed_arrows"' EXIT
for layered in kzeron core/model core core/view; do
    arrows="$(arrows_of "$layered" | split_allowed "$layered" "$allowed_arrows")"
    if [ -s "$allowed_arrows" ]; then
        echo "$layered/: allowed includes against the layers (see $allowed_file):"
        count_arrows <"$allowed_arrows"
    fi
    if [ -z "$arrows" ]; then
        echo "$layered/: no includes between subfolders"
        continue
    fi
    echo "$layered/: includes between subfolders (including -> included: count)"
    count_arrows <<<"$arrows"
    # tsort lists the included folder before the one that includes it, and
    # names the folders of a cycle when there is one.
    if order="$(awk '{ print $2, $1 }' <<<"$arrows" | sort -u | tsort 2>&1)"; then
        echo "$layered/: no cycle; lowest first: $(tr '\n' ' ' <<<"$order")"
    else
        echo "$layered/: INCLUDE CYCLE between these subfolders (see the arrows above):" >&2
        grep '^tsort: ' <<<"$order" | grep -v 'input contains a loop' | sed 's/^tsort: /  /' | sort -u >&2
        status=1
    fi
done
exit "$status"
