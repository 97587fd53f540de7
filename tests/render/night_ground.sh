#!/bin/sh
# orvanel --render with and without --night: the page's ground is dark at night and white by day,
# and the text on it light at night. Usage: night_ground.sh ORVANEL
set -u
orvanel=$1
probe="python3 $(dirname "$0")/png_pixel.py"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The sum of each pixel's three channels, a line each, 0 (black) to 765 (white).
brightness() {
    file=$1
    shift
    $probe "$file" "$@" | awk '{ print $1 + $2 + $3 }'
}

"$orvanel" --render 1 --out "$dir/day.png" --size 240x320 || fail "the day's page: exit status $?"
"$orvanel" --render 1 --out "$dir/night.png" --size 240x320 --night || fail "the night page: exit status $?"
"$orvanel" --render 1 --night --out "$dir/first.png" --size 240x320 || fail "--night first: exit status $?"

[ "$(brightness "$dir/day.png" 0,0)" -eq 765 ] || fail "the day's ground is not white"
for page in night first; do
    set -- $(brightness "$dir/$page.png" 0,0 239,319)
    [ "$1" -lt 150 ] || fail "$page: the night ground is not dark ($1)"
    [ "$2" -eq "$1" ] || fail "$page: the ground is not one colour ($1, $2)"
done
# Somewhere at the top of the night page, where the heading stands, a pixel far lighter than
# the ground: text.
points=$(for y in $(seq 4 2 40); do for x in $(seq 40 4 200); do printf '%d,%d ' "$x" "$y"; done; done)
lightest=$(brightness "$dir/night.png" $points | sort -n | tail -n 1)
[ "$lightest" -gt 400 ] || fail "no light text on the night page (lightest $lightest)"
[ "$failures" -eq 0 ] || exit 1
echo "night render: passed"
