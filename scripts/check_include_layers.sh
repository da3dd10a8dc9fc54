#!/usr/bin/env bash
# Compares every include of the product's code with the one layer order of
# scripts/include_layers_allowed.txt: a file includes the files of its own
# part and of the layers below its own, never a sibling part of its layer or
# a layer above it, and reaches a sealed folder only through its listed
# headers. The includes that run against the order on purpose are listed
# there, each with its reason. Prints each forbidden include as
# "file:line: includes header: rule" and a summary line; exits 0 when there
# is none, 1 when there is one, 2 when the rules cannot be read.
# Usage: scripts/check_include_layers.sh [REPOSITORY_ROOT]
set -uo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
rules="scripts/include_layers_allowed.txt"
if ! cd "$root"; then
    echo "include layers: cannot enter $root" >&2
    exit 2
fi
if [ ! -f "$rules" ]; then
    echo "include layers: $root/$rules is missing" >&2
    exit 2
fi

work="$(mktemp -d)" || exit 2
trap 'rm -rf "$work"' EXIT

# The folders that hold product code are the first folders of the layers' parts.
mapfile -t product_folders < <(sed -e 's/#.*//' "$rules" | awk '$1 == "layer" {
        for (i = 2; i <= NF; ++i) { split($i, p, "/"); print p[1] } }' | LC_ALL=C sort -u)
existing_folders=()
for folder in "${product_folders[@]}"; do
    [ -d "$folder" ] && existing_folders+=("$folder")
done
if [ "${#existing_folders[@]}" -gt 0 ]; then
    find "${existing_folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) |
        LC_ALL=C sort >"$work/files"
else
    : >"$work/files"
fi
# "file:line:text" of every include line. A batch of files without any
# include makes grep, and so xargs, fail without a message: only a message
# tells a read error.
: >"$work/includes"
if [ -s "$work/files" ] &&
    ! xargs -d '\n' grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' <"$work/files" \
        >"$work/includes" 2>"$work/read_errors" && [ -s "$work/read_errors" ]; then
    cat "$work/read_errors" >&2
    echo "include layers: the files above cannot be read" >&2
    exit 2
fi

awk -v rules="$rules" -v files_list="$work/files" '
function fail_rules(line, text) {
    printf "%s:%d: %s\n", rules, line, text > "/dev/stderr"
    bad_rules = 1
}
function normalized(path,    parts, n, i, out, kept) {
    n = split(path, parts, "/")
    kept = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "" || parts[i] == ".")
            continue
        if (parts[i] == "..") {
            if (kept == 0)
                return ""
            --kept
            continue
        }
        stack[++kept] = parts[i]
    }
    out = ""
    for (i = 1; i <= kept; ++i)
        out = out (i > 1 ? "/" : "") stack[i]
    return out
}
function dirname_of(path) {
    return sub(/\/[^\/]*$/, "", path) ? path : ""
}
# The product file an include names: beside the including file, from the
# repository root, then from the include folders the rules name.
function resolved(from, included,    candidate, i, dir) {
    dir = dirname_of(from)
    candidate = normalized((dir == "" ? "" : dir "/") included)
    if (candidate in exists)
        return candidate
    candidate = normalized(included)
    if (candidate in exists)
        return candidate
    for (i = 1; i <= root_count; ++i) {
        candidate = normalized(include_root[i] "/" included)
        if (candidate in exists)
            return candidate
    }
    return ""
}
function starts_with(text, prefix) {
    return substr(text, 1, length(prefix)) == prefix
}
# The part a file belongs to: the longest part folder that holds it; a
# folder named "<folder>/*" makes each of its subfolders a part.
function part_of(path,    best, p, rest, sub_folder) {
    best = ""
    for (p in part_layer) {
        if (p ~ /\/\*$/) {
            prefix = substr(p, 1, length(p) - 1)
            if (!starts_with(path, prefix))
                continue
            rest = substr(path, length(prefix) + 1)
            if (index(rest, "/") == 0)
                continue
            sub_folder = prefix substr(rest, 1, index(rest, "/") - 1)
            if (length(sub_folder) > length(best)) {
                best = sub_folder
                layer_of_part[best] = part_layer[p]
            }
        } else if (starts_with(path, p "/") && length(p) > length(best)) {
            best = p
            layer_of_part[best] = part_layer[p]
        }
    }
    return best
}
function allowed(from, to,    i) {
    for (i = 1; i <= allow_count; ++i) {
        if (allow_to[i] != to)
            continue
        if (allow_from[i] == from || (allow_from[i] ~ /\/$/ && starts_with(from, allow_from[i]))) {
            ++allow_used[i]
            return 1
        }
    }
    return 0
}
# The sealed folder that the include reaches from a folder not let in, or "".
function sealed_against(from, to,    s, k) {
    for (s in sealed) {
        if (!starts_with(to, s "/") || starts_with(from, s "/"))
            continue
        for (k in sealed_from)
            if (index(k, s SUBSEP) == 1 && starts_with(from, substr(k, length(s) + 2) "/"))
                return s
    }
    return ""
}
function report(from, line, to, rule) {
    printf "%s:%d: includes %s: %s\n", from, line, to, rule
    ++forbidden
}
BEGIN {
    layer_count = 0
    while ((getline text < rules) > 0) {
        ++rule_line
        reason = ""
        if (index(text, "#") > 0) {
            reason = substr(text, index(text, "#") + 1)
            text = substr(text, 1, index(text, "#") - 1)
        }
        n = split(text, field, " ")
        if (n == 0)
            continue
        if (field[1] == "layer" && n >= 2) {
            ++layer_count
            for (i = 2; i <= n; ++i) {
                if (field[i] in part_layer)
                    fail_rules(rule_line, "the part " field[i] " stands in two layers")
                part_layer[field[i]] = layer_count
                parts_text[layer_count] = parts_text[layer_count] (i > 2 ? " " : "") field[i]
            }
        } else if (field[1] == "root" && n >= 2) {
            for (i = 2; i <= n; ++i)
                include_root[++root_count] = field[i]
        } else if (field[1] == "sealed" && n >= 3) {
            sealed[field[2]] = 1
            for (i = 3; i <= n; ++i)
                sealed_from[field[2], field[i]] = 1
        } else if (field[1] == "allow" && n == 3) {
            if (reason ~ /^[[:space:]]*$/)
                fail_rules(rule_line, "the allowed include of " field[3] " by " field[2] " gives no reason")
            ++allow_count
            allow_from[allow_count] = field[2]
            allow_to[allow_count] = field[3]
            allow_line[allow_count] = rule_line
        } else {
            fail_rules(rule_line, "not a rule: " text)
        }
    }
    if (layer_count == 0)
        fail_rules(rule_line, "names no layer")
    if (bad_rules)
        exit 2
    while ((getline path < files_list) > 0)
        exists[path] = 1
}
{
    from = $0
    sub(/:.*/, "", from)
    rest = substr($0, length(from) + 2)
    line = rest
    sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    if (!match(text, /["<][^">]*[">]/))
        next
    included = substr(text, RSTART + 1, RLENGTH - 2)
    to = resolved(from, included)
    if (to == "" || to == from)
        next
    ++checked
    from_part = part_of(from)
    to_part = part_of(to)
    if (from_part == "") {
        if (!(from in unplaced))
            printf "%s: lies in no layer of %s\n", from, rules
        unplaced[from] = 1
        ++forbidden
        next
    }
    if (to_part == "") {
        report(from, line, to, "the included file lies in no layer of " rules)
        next
    }
    if (from_part == to_part)
        next
    if (allowed(from, to)) {
        ++allowed_count
        next
    }
    sealed_folder = sealed_against(from, to)
    if (sealed_folder != "") {
        report(from, line, to, from_part "/ reaches " sealed_folder "/ only through the headers that " rules " allows it")
        next
    }
    from_layer = layer_of_part[from_part]
    to_layer = layer_of_part[to_part]
    if (to_layer > from_layer)
        next
    if (to_layer == from_layer)
        report(from, line, to, from_part "/ and " to_part "/ are parts of one layer (" parts_text[from_layer] ") and do not include each other")
    else
        report(from, line, to, from_part "/ lies below " to_part "/: a layer includes only the layers below it")
}
END {
    if (bad_rules)
        exit 2
    unused = 0
    for (i = 1; i <= allow_count; ++i)
        if (!allow_used[i])
            ++unused
    printf "include layers: %d includes of our own checked, %d allowed against the layers by %s (%d of its allowed includes not made), %d forbidden\n", checked, allowed_count, rules, unused, forbidden
    exit (forbidden > 0 ? 1 : 0)
}
' "$work/includes"
