#!/bin/sh
# Fontconfig reads its configuration once at start: the reader has it read on a thread of its own
# and waits for that read before its first text, so no second thread reads it again, however slow
# the read (the probe slows every file of it down).
# Usage: fontconfig_read_once.sh ORVANEL PROBE
set -u
orvanel=$1
probe=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen ORVANEL_EXIT_AT_FIRST_PAINT=1
export XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime" XDG_DATA_HOME="$dir/data"
mkdir -p "$XDG_CONFIG_HOME/Quillfen" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A face stored, so that the start goes straight to its first frame.
printf '[Software\\Quillfen\\Orvanel]\n"FontName"="DejaVu Sans"\n' >"$XDG_CONFIG_HOME/Quillfen/Orvanel.ini"

LD_PRELOAD="$probe" "$orvanel" >/dev/null 2>"$dir/err" || { cat "$dir/err" >&2; echo "FAIL: the start failed" >&2; exit 1; }
made=$(grep -c '^xml parser made by thread ' "$dir/err")
threads=$(grep '^xml parser made by thread ' "$dir/err" | sort -u | wc -l)
if [ "$made" -eq 0 ]; then
    echo "FAIL: no XML parser was seen, so the probe did not watch fontconfig's read" >&2
    exit 1
fi
if [ "$threads" -ne 1 ]; then
    echo "FAIL: $threads threads read fontconfig's configuration ($made files in all)" >&2
    exit 1
fi
echo "fontconfig's configuration was read by one thread, $made files"
