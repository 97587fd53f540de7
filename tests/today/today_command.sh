#!/bin/sh
# orvanel --today: the Hebrew date and the day's psalms for a table of days, today's from
# ORVANEL_TODAY, and bad dates or arguments refused with status 2 and a message.
# Usage: today_command.sh ORVANEL
set -u
orvanel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Prints for the arguments after the first two, which are the two lines expected.
expect_lines() {
    want=$(printf '%s\n%s' "$1" "$2")
    shift 2
    got=$("$@" 2>"$dir/err")
    status=$?
    [ "$status" -eq 0 ] || fail "$*: exit status $status: $(cat "$dir/err")"
    [ "$got" = "$want" ] || fail "$*: printed '$got', not '$want'"
}

unset ORVANEL_TODAY
# date | Hebrew date line | portion line
while IFS='|' read -r date hebrew portion; do
    expect_lines "$hebrew" "$portion" "$orvanel" --today "$date"
done <<'TABLE'
2024-10-03|1 Tishri 5785 (day 1 of a month of 30 days)|Psalms 1 to 9
2024-12-01|30 Heshvan 5785 (day 30 of a month of 30 days)|Psalms 145 to 150
2024-12-26|25 Kislev 5785 (day 25 of a month of 30 days)|Psalm 119, verses 1 to 96
2024-12-27|26 Kislev 5785 (day 26 of a month of 30 days)|Psalm 119 from verse 97
2025-01-29|29 Tevet 5785 (day 29 of a month of 29 days)|Psalms 140 to 150
2025-04-13|15 Nisan 5785 (day 15 of a month of 30 days)|Psalms 77 to 78
2025-09-23|1 Tishri 5786 (day 1 of a month of 30 days)|Psalms 1 to 9
2024-03-10|30 Adar I 5784 (day 30 of a month of 30 days)|Psalms 145 to 150
2024-03-11|1 Adar II 5784 (day 1 of a month of 29 days)|Psalms 1 to 9
2024-04-08|29 Adar II 5784 (day 29 of a month of 29 days)|Psalms 140 to 150
TABLE

# Without a date: today, which the variable fixes.
expect_lines "29 Elul 5785 (day 29 of a month of 29 days)" "Psalms 140 to 150" \
    env ORVANEL_TODAY=2025-09-22 "$orvanel" --today

# Refused: status 2 and a line that names the problem.
while IFS='|' read -r variable arguments message; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    if [ -n "$variable" ]; then
        env ORVANEL_TODAY="$variable" "$orvanel" --today $arguments >"$dir/out" 2>"$dir/err"
    else
        "$orvanel" --today $arguments >"$dir/out" 2>"$dir/err"
    fi
    status=$?
    [ "$status" -eq 2 ] || fail "--today $arguments (ORVANEL_TODAY=$variable): exit status $status"
    grep -qF -- "$message" "$dir/err" || fail "--today $arguments: message: $(cat "$dir/err")"
    [ ! -s "$dir/out" ] || fail "--today $arguments: printed $(cat "$dir/out")"
done <<'TABLE'
|2025-02-29|there is no such day: 2025-02-29
|2024-13-01|there is no such day: 2024-13-01
|2024-3-1|not a date of the form YYYY-MM-DD: "2024-3-1"
|yesterday|not a date of the form YYYY-MM-DD: "yesterday"
|2024-10-03 2024-10-04|--today takes one date at most
12/27/2024||ORVANEL_TODAY is not a date of the form YYYY-MM-DD: "12/27/2024"
TABLE

[ "$failures" -eq 0 ] || exit 1
echo "today command: passed"
