#!/bin/sh
# What the command line says about a bad place or a file it cannot write is in the locale's
# language: the message's fixed words Hebrew under a Hebrew LANG, with what the user typed and the
# path put into it as given; under LANG=C today's English, word for word. No display is offered.
# Usage: error_language.sh ORVANEL
set -u
orvanel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE
export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" TMPDIR="$dir"
mkdir -m 700 "$dir/runtime"

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# label | locale | expected status | expected first line of standard error (a * stands for the
# system's own words) | arguments...
while IFS='|' read -r label locale status expected arguments; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    env LANG="$locale" QT_QPA_PLATFORM=offscreen "$orvanel" $arguments >"$dir/out" 2>"$dir/err"
    got=$?
    [ "$got" -eq "$status" ] || fail "$label: exit status $got, not $status"
    first=$(grep -v '^QStandardPaths' "$dir/err" | head -1)
    # shellcheck disable=SC2254 # the expected line is a pattern on purpose
    case $first in
    $expected) ;;
    *) fail "$label: \"$first\", not \"$expected\"" ;;
    esac
done <<CASES
go unknown book english|C|2|orvanel: --go: unknown book: Gen|--go Gen 1
go unknown book hebrew|he_IL.UTF-8|2|orvanel: --go: ספר לא ידוע: Gen|--go Gen 1
go chapters hebrew|he_IL.UTF-8|2|orvanel: --go: ב־משלי יש 31 פרקים|--go משלי לב
pdf verses english|C|2|orvanel: --pdf: תהלים כג has 6 verses|--pdf תהלים כג:ז --out $dir/out.pdf
pdf verses hebrew|he_IL.UTF-8|2|orvanel: --pdf: ב־תהלים כג יש 6 פסוקים|--pdf תהלים כג:ז --out $dir/out.pdf
pdf range hebrew|he_IL.UTF-8|2|orvanel: --pdf: הטווח מסתיים לפני שהוא מתחיל: תהלים כד-כג|--pdf תהלים כד-כג --out $dir/out.pdf
pdf unwritable english|C|1|orvanel: $dir/none/out.pdf: no temporary file can be created beside it: *|--pdf תהלים כג --out $dir/none/out.pdf
pdf unwritable hebrew|he_IL.UTF-8|1|orvanel: $dir/none/out.pdf: אי אפשר ליצור קובץ זמני לצדו: *|--pdf תהלים כג --out $dir/none/out.pdf
CASES

# The usage line under a Hebrew locale is Hebrew too.
env LANG=he_IL.UTF-8 "$orvanel" --pdf תהלים כג >"$dir/out" 2>"$dir/err"
grep -qx 'שימוש: orvanel --pdf PLACE --out FILE.pdf' "$dir/err" || fail "--pdf without --out: $(cat "$dir/err")"

[ "$failures" -eq 0 ] || exit 1
echo "errors in both languages"
