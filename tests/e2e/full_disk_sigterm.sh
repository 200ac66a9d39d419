#!/usr/bin/env bash
# Starts qm in a small file system that is full, ends it with SIGTERM as the end of a desktop session
# does, and checks that it ends at once, says what it could not save, and that every file it had is
# whole: no save on a full disk may leave an old file empty or cut, nor create a new one empty.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
qm=$1
work=$(mktemp -d)
pid=
mounted=
trap e2e_cleanup EXIT
disk="$work/disk"
mkdir -p "$disk"
e2e_runtime "$work/runtime"
e2e_program_folder "$qm" "$work/staged"
size_kb=$(( $(du -sk "$work/staged" | cut -f1) + 1024 ))
if ! mount -t tmpfs -o "size=${size_kb}k" tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: a small file system cannot be mounted here (mounting needs root)"
    exit 77
fi
mounted=$disk
cp -a "$work/staged" "$disk/qm"
run=(env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime")

# A first run with room writes every file.
e2e_start "$disk/qm" "${run[@]}"
e2e_wait_idle
e2e_end_with_sigterm 10
mkdir "$work/before"
for f in r.bzd rr.bzd param.txt cl.bzd; do cp "$disk/qm/$f" "$work/before/"; done
[ "$(stat -c %s "$work/before/rr.bzd")" -eq $((9 * 450)) ] || { echo "the first run wrote no rr.bzd"; exit 1; }

# The calendar is gone, so the exit must create it anew; then the disk fills up.
rm "$disk/qm/param.txt"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
head -c 65536 /dev/zero >"$disk/filler2" 2>/dev/null || true
sync

e2e_start "$disk/qm" "${run[@]}"
e2e_wait_idle
e2e_end_with_sigterm 10

fail=0
for f in r.bzd rr.bzd cl.bzd; do
    cmp -s "$work/before/$f" "$disk/qm/$f" || { echo "$f changed on the full disk"; fail=1; }
done
if [ -e "$disk/qm/param.txt" ]; then
    cmp -s "$work/before/param.txt" "$disk/qm/param.txt" || { echo "param.txt was created cut"; fail=1; }
fi
e2e_no_temporary_files "$disk/qm" || fail=1
if ! grep -q "rr.bzd" "$work/stderr"; then
    echo "the failed saves were not told on standard error:"
    cat "$work/stderr"
    fail=1
fi
exit $fail
