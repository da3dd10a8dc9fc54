#!/usr/bin/env bash
# Prints what a sanitized test run left in REPORTS (one file per process that
# had something to say): each report that the suppressions let through, then
# the suppressions used, summed over every process, by pattern.
set -euo pipefail
reports="${1:?usage: summary.sh REPORTS}"
shopt -s nullglob
files=("$reports"/report.*)
errors=0
for file in "${files[@]}"; do
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$file"; then
    errors=$((errors + 1))
    echo "=== $(basename "$file")"
    sed -n '1,80p' "$file"
  fi
done
echo "Sanitizer reports from project code: $errors (of ${#files[@]} processes that wrote a report)"
echo "Suppressed leak reports by pattern (count, bytes):"
awk '
  /^Suppressions used:/ { on = 1; next }
  on && /^ *count +bytes +template/ { next }
  on && /^-+$/ { on = 0; next }
  on && NF >= 3 { count[$3] += $1; bytes[$3] += $2 }
  END { for (t in count) printf "  %-40s %8d %12d\n", t, count[t], bytes[t] }
' "${files[@]}" /dev/null | sort
