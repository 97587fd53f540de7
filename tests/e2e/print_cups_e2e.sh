#!/usr/bin/env bash
# Printing through the desktop's real print dialog to a printer of a print server of the test's
# own: Ctrl+P on the reader at Psalm 119, Return on the dialog's Print, and the job the server
# receives is the chapter's PDF (its pages, its fonts embedded, its text in reading order).
# The server (cupsd) runs privately on a socket in the test's folder, with one printer whose
# backend keeps each job's data in a file.
# Usage: print_cups_e2e.sh PATH_TO_ORVANEL
ORVANEL=$1
source "$(dirname "$0")/lib.sh"
for tool in cupsd lpadmin lpstat pdfinfo pdffonts pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (scripts/setup installs it)"; exit 77; }
done
e2e_start_display
unset LC_ALL LC_MESSAGES LANGUAGE
e2e_store_settings '"FontName"="DejaVu Sans"'

# The server runs its backends as an unprivileged user: they need a way into the folder.
chmod 711 "$E2E_DIR"
cups="$E2E_DIR/cups"
mkdir -p "$cups/root" "$cups/spool" "$cups/cache" "$cups/state" "$cups/log" "$cups/bin/backend" "$cups/out"
chmod 755 "$cups" "$cups/bin" "$cups/bin/backend"
chmod 777 "$cups/out"
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$cups/bin/"
done
cp /usr/share/cups/mime/* "$cups/root/" 2>/dev/null || true
cat >"$cups/bin/backend/keepfile" <<'BACKEND'
#!/bin/sh
# A printer that keeps each job's data in the file its device URI names, whole or not at all.
if [ $# -eq 0 ]; then
  echo 'file keepfile "Unknown" "Keep the job in a file"'
  exit 0
fi
target=${DEVICE_URI#keepfile:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$target.part" && mv "$target.part" "$target"
BACKEND
chmod 755 "$cups/bin/backend/keepfile"
cat >"$cups/root/cupsd.conf" <<CONF
Listen $cups/socket
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$cups/root/cups-files.conf" <<CONF
ServerRoot $cups/root
ServerBin $cups/bin
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/spool
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
CONF
export CUPS_SERVER="$cups/socket"
cupsd -f -c "$cups/root/cupsd.conf" -s "$cups/root/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
# The server writes its state as it ends: it ends before its folder goes.
stop_cups() {
  kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  e2e_cleanup
}
trap stop_cups EXIT
e2e_wait_until 10 "the print server" lpstat -r
printed="$cups/out/printed.pdf"
# A queue that passes the PDF the reader sends straight to the backend.
lpadmin -p Keeper -E -v "keepfile:$printed" -m raw 2>&1 | grep -v deprecated || true
lpadmin -d Keeper

env LANG=C "$ORVANEL" --go תהלים קיט >"$E2E_DIR/reader.log" 2>&1 &
reader=$!
e2e_wait_until 10 "the reader's window" xdotool search --onlyvisible --pid "$reader"
window=$(xdotool search --onlyvisible --pid "$reader" | head -n 1)
e2e_focus "$window" 200 60

xdotool key ctrl+p
dialog_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) && [ "$focus" != "$window" ] &&
    [ "$(xdotool getwindowname "$focus")" = Print ]
}
e2e_wait_until 10 "the print dialog" dialog_has_focus
# Return presses the dialog's default button, Print, for the server's default printer.
xdotool key Return
e2e_wait_until 30 "the job at the printer ($(tail -n 3 "$cups/log/error_log" 2>/dev/null))" test -s "$printed"
kill -0 "$reader" 2>/dev/null || e2e_fail "the reader ended with the print"

info=$(pdfinfo "$printed") || e2e_fail "the printer did not get a PDF: $(head -c 200 "$printed")"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
[ "${pages:-0}" -ge 2 ] || e2e_fail "Psalm 119 on $pages pages"
grep -q '^Title: *תהלים קיט$' <<<"$info" || e2e_fail "the job is not named for the chapter: $info"
fonts=$(pdffonts "$printed" | tail -n +3)
[ -n "$fonts" ] || e2e_fail "no fonts in the print"
! awk '{ print $(NF - 4) }' <<<"$fonts" | grep -qv yes || e2e_fail "a font is not embedded: $fonts"
# The words in reading order, without the bidi embeddings pdftotext puts around hyphens and colons.
text=$(pdftotext -enc UTF-8 "$printed" - | LC_ALL=C sed 's/\xe2\x80[\xaa-\xae]//g')
for words in "אשרי תמימי-דרך ההלכים בתורת יהוה" "תעיתי כשה אבד בקש עבדך כי מצותיך לא שכחתי"; do
  grep -qF "$words" <<<"$text" || e2e_fail "the print lacks \"$words\": $(head -n 8 <<<"$text")"
done

e2e_close_reader "$reader"
echo "printing through the print dialog to a print server: passed"
