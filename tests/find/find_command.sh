#!/bin/sh
# orvanel --find: the verses it lists are those that awk finds in the book's source (a verse once
# for every time the pattern occurs in it), for plain patterns, with finals folded or exact, and
# with whole words; then the exit statuses. No display is offered: the command needs none.
# Usage: find_command.sh ORVANEL BOOK_SOURCE
set -u
orvanel=$1
book=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The source's verse lines are "NUMBER TEXT"; prints TEXT once for every match of the regular
# expression $1 in it (awk's gsub counts matches left to right without overlap, as the reader
# reads). With $2 = words, only whole words (between spaces, hyphens, colons and the ends) count.
expected_verses() {
    LC_ALL=C awk -v re="^($1)\$" -v any="$1" -v mode="${2:-}" '
        /^[0-9]+ / {
            text = substr($0, index($0, " ") + 1)
            if (mode == "words") {
                n = 0
                count = split(text, words, /[ :-]/)
                for (i = 1; i <= count; i++) if (words[i] ~ re) n++
            } else {
                copy = text
                n = gsub(any, "", copy)
            }
            for (i = 0; i < n; i++) print text
        }' "$book" | LC_ALL=C sort
}

# $1 label, $2 regular expression for awk, $3 words or empty, then the arguments of --find.
compare() {
    label=$1 re=$2 mode=$3
    shift 3
    expected_verses "$re" "$mode" >"$dir/want"
    "$orvanel" --find "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    cut -f2 "$dir/out" | LC_ALL=C sort >"$dir/got"
    want=$(wc -l <"$dir/want")
    [ "$want" -gt 0 ] || fail "$label: the source holds no such verse; the case shows nothing"
    [ "$status" -eq 0 ] || fail "$label: exit status $status: $(cat "$dir/err")"
    cmp -s "$dir/want" "$dir/got" ||
        fail "$label: $(wc -l <"$dir/got") verses listed, $want in the source; first difference: $(diff "$dir/want" "$dir/got" | sed -n 2p)"
    echo "$label: $want"
}

compare "יהוה" 'יהוה' "" יהוה
compare "שלום, finals folded" 'שלום|שלומ' "" שלום
compare "שלומ, finals folded" 'שלום|שלומ' "" שלומ
compare "שלום, exact finals" 'שלום' "" שלום --exact-finals
compare "שלומ, exact finals" 'שלומ' "" --exact-finals שלומ
compare "שלום, whole words" 'שלום|שלומ' words שלום --whole-words
compare "כי, whole words, exact finals" 'כי' words --whole-words --exact-finals כי

# Each line starts with the place of its verse, as the places are written.
"$orvanel" --find 'אשרי-האיש' >"$dir/out"
[ "$(cat "$dir/out")" = "$(printf 'תהלים א:א\tאשרי-האיש אשר לא הלך בעצת רשעים ובדרך חטאים לא עמד ובמושב לצים לא ישב:')" ] ||
    fail "Psalm 1:1 printed as '$(cat "$dir/out")'"
"$orvanel" --find 'ויהי כי-זקן' >"$dir/out" 2>&1
[ $? -eq 1 ] || fail "a pattern found nowhere: exit status not 1"

# status | arguments after --find
while IFS='|' read -r want args; do
    # shellcheck disable=SC2086 # the table's arguments are split on purpose
    eval "set -- $args"
    "$orvanel" --find "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    [ "$status" -eq "$want" ] || fail "--find $args: exit status $status, not $want"
    if [ "$want" -eq 2 ]; then
        [ -s "$dir/err" ] || fail "--find $args: exit status 2 without a message"
        [ -s "$dir/out" ] && fail "--find $args: printed hits for a pattern it refused"
    fi
    if [ "$want" -eq 1 ]; then
        [ -s "$dir/out" ] && fail "--find $args: printed lines although nothing was found"
    fi
done <<'TABLE'
1|'אאאאאא'
1|'?'
2|
2|''
2|'abc'
2|'שלום' '--no-such-option'
2|'שלום' 'שלום'
2|'אבגדהוזחטיכלמנסעפצקרשתאבגדהוזחטיכל'
TABLE

[ "$failures" -eq 0 ] || exit 1
echo "all --find cases pass"
