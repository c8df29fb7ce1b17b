#!/bin/sh
# Runs a Windows installer under Wine, in the current WINEPREFIX, on an X
# display of its own, and checks the first window it shows. With "wizard", it
# must be the installer's wizard, 300 pixels high or more, not a question
# first; the installer is then stopped. With "refusal", it must be a message
# box, lower than that, which Return closes; the installer must then end with
# an error, within half a minute.
# Usage: wine-installer-check.sh INSTALLER.exe wizard|refusal
set -eu
if [ -z "${HDDCALC_ON_XVFB:-}" ]; then
    HDDCALC_ON_XVFB=1 exec xvfb-run --auto-servernum --server-args="-dpi 96 -screen 0 1024x768x24" "$0" "$@"
fi
installer=$1
expect=$2
wineserver="$(dirname "$HDDCALC_WINE")/wineserver"
# The prefix's Wine session, started without a display for a silent install,
# would keep the windows to itself; this display gets a session of its own,
# ended again for the next one.
end_session() { "$wineserver" -k 2>/dev/null || true; }
fail() { end_session; echo "$(basename "$installer"): $*" >&2; exit 1; }
end_session
trap end_session EXIT

"$HDDCALC_WINE" "$installer" > /dev/null 2>&1 &
pid=$!
id=""
for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name 'Setup$' 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.5
done
[ -n "$id" ] || fail "no window"
sleep 1 # laid out
height=$(xwininfo -id "$id" | awk '/Height:/ { print $2 }')
case $expect in
    wizard)
        [ "$height" -ge 300 ] || fail "its first window is $height pixels high, a question, not the wizard"
        end_session
        wait "$pid" || true
        echo "$(basename "$installer"): the wizard, with no question first" ;;
    refusal)
        [ "$height" -lt 300 ] || fail "its first window is $height pixels high, the wizard, not a refusal"
        xdotool windowfocus --sync "$id" key --clearmodifiers Return
        for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
        kill -0 "$pid" 2>/dev/null && fail "it goes on after its message"
        status=0
        wait "$pid" || status=$?
        [ "$status" -ne 0 ] || fail "it ended with status 0 after refusing"
        echo "$(basename "$installer"): refused, with status $status" ;;
esac
