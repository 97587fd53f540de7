#!/bin/sh
# orvanel --help speaks the locale's language: Hebrew under a Hebrew LANG or LANGUAGE (the locale
# need not be installed), English otherwise; both name the same options. No display is offered.
# Usage: help_language.sh ORVANEL
set -u
orvanel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The options a help text names, one a line.
options() {
    grep -oE -e '--[a-z][a-z-]*|/today|[A-Z_]+=' "$1" | sort -u
}

env LANG=C "$orvanel" --help >"$dir/english" || fail "--help under LANG=C"
grep -q '^usage: orvanel' "$dir/english" || fail "LANG=C: not the English summary"
grep -q 'שימוש' "$dir/english" && fail "LANG=C: the Hebrew summary"

# label | environment
while IFS='|' read -r label environment; do
    # shellcheck disable=SC2086 # the environment's assignments are split on purpose
    env $environment "$orvanel" --help >"$dir/out" 2>"$dir/err" || fail "$label: exit status $?"
    if [ "$label" = english ]; then
        cmp -s "$dir/out" "$dir/english" || fail "$environment: not the English summary"
        continue
    fi
    grep -q '^שימוש: orvanel' "$dir/out" || fail "$environment: no Hebrew summary: $(head -1 "$dir/out")"
    # No English description is left: every line's words outside the options, the arguments'
    # names and the samples are Hebrew.
    leftover=$(sed -E 's/--[a-z-]+|\/today|orvanel|PLACE|PATTERN|DIR/Quillfen/Orvanel/notes\.sqlite|XDG_DATA_HOME|DIR|FILE(\.(png|pdf|md))?|Markdown|HTML|\.html|\.md|Ps|PDF|PNG|TAB|ORVANEL_TODAY|[A-Z]+:[A-Z]+|WxH|ROW|START:END|YYYY-MM-DD|N\b//g' "$dir/out" |
        grep -oE '[A-Za-z]{2,}' | sort -u | tr '\n' ' ')
    [ -z "$leftover" ] || fail "$environment: English words left: $leftover"
    [ "$(options "$dir/out")" = "$(options "$dir/english")" ] ||
        fail "$environment: the options differ from the English summary's"
done <<'CASES'
hebrew|LANG=he_IL.UTF-8
hebrew|LANGUAGE=he LANG=C.UTF-8
hebrew|LC_MESSAGES=he_IL.UTF-8 LANG=en_US.UTF-8
english|LANGUAGE=en LANG=he_IL.UTF-8
english|LANG=en_US.UTF-8
english|LC_ALL=C LANG=he_IL.UTF-8
CASES

[ "$failures" -eq 0 ] || exit 1
echo "help in both languages"
