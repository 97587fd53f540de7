#!/bin/sh
# orvanel --render over failing writes: each must exit 1, say which file could not be written and
# leave what was there before. Usage: failed_writes.sh ORVANEL
set -u
orvanel=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A file-size limit cuts the picture part way. The signal that would end the process is ignored,
# so the write itself reports the failure.
printf old > "$dir/page.png"
(trap '' XFSZ; ulimit -f 1; exec "$orvanel" --render 119 --out "$dir/page.png") 2> "$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "size limit: exit status $status"
grep -q "^orvanel: $dir/page.png: cannot be written: " "$dir/err" || fail "size limit: message: $(cat "$dir/err")"
[ "$(cat "$dir/page.png")" = old ] || fail "size limit: the old picture was not kept"
[ "$(ls -A "$dir")" = "$(printf 'err\npage.png')" ] || fail "size limit: left behind: $(ls -A "$dir")"

# A full device: written in place, never renamed over.
"$orvanel" --render 1 --out /dev/full 2> "$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "full device: exit status $status"
grep -q "^orvanel: /dev/full: cannot be written: " "$dir/err" || fail "full device: message: $(cat "$dir/err")"
[ -c /dev/full ] || fail "full device: /dev/full is no longer a device"

# A folder that does not exist.
"$orvanel" --render 1 --out "$dir/missing/page.png" 2> "$dir/err"
status=$?
[ "$status" -eq 1 ] || fail "missing folder: exit status $status"
grep -q "^orvanel: $dir/missing/page.png: " "$dir/err" || fail "missing folder: message: $(cat "$dir/err")"

exit "$failures"
