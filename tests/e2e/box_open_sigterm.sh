#!/usr/bin/env bash
# Starts qm on a Saturday of the school year, when its start-up shows the day-off message in a box that
# nobody answers, ends it with SIGTERM and checks that the open box does not hold the end: qm ends
# within a few seconds with status 0, and the windows loaded behind the box saved their files.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
qm=$1
work=$(mktemp -d)
pid=
trap e2e_cleanup EXIT
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1 || true)
if [ -z "$faketime_lib" ]; then
    echo "SKIP: libfaketime is not installed (scripts/deps installs it)"
    exit 77
fi
folder="$work/qm"
e2e_program_folder "$qm" "$folder"
e2e_runtime "$work/runtime"
# The school year 2026/27 without holidays around the day: Saturday 26 December 2026 is a day off.
printf '   year\r\n01.09.2026\r\n31.05.2027\r\n   autumn\r\n02.11.2026\r\n02.11.2026\r\n   winter\r\n' >"$folder/param.txt"
printf '04.01.2027\r\n04.01.2027\r\n   spring\r\n22.03.2027\r\n22.03.2027\r\n   holidays\r\n\r\n' >>"$folder/param.txt"

# Only qm runs at the fixed time; a sanitizer build lets libfaketime come before it.
e2e_start "$folder" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    LD_PRELOAD="$faketime_lib" FAKETIME="@2026-12-26 10:00:00" NO_FAKE_STAT=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
e2e_wait_idle
e2e_end_with_sigterm 10

fail=0
[ "$(stat -c %s "$folder/rr.bzd")" -eq $((9 * 450)) ] || { echo "rr.bzd was not saved"; fail=1; }
[ "$(stat -c %s "$folder/r.bzd")" -eq $((100 * 30)) ] || { echo "r.bzd was not saved"; fail=1; }
grep -q '^01.09.2026' "$folder/param.txt" || { echo "param.txt lost its calendar"; fail=1; }
exit $fail
