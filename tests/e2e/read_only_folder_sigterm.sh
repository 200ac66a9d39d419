#!/usr/bin/env bash
# Starts qm as a user who may not write its program folder, ends it with SIGTERM, and checks that it
# ends within a few seconds without waiting on a box that nobody answers, tells every failed save on
# standard error and leaves every file as it was.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
qm=$1
work=$(mktemp -d)
pid=
trap e2e_cleanup EXIT
chmod 755 "$work"
folder="$work/qm"
e2e_program_folder "$qm" "$folder"
e2e_runtime "$work/runtime"

# A first run by the folder's owner writes every file.
e2e_start "$folder" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
e2e_wait_idle
e2e_end_with_sigterm 10
mkdir "$work/before"
for f in r.bzd rr.bzd param.txt cl.bzd; do cp "$folder/$f" "$work/before/"; done

# Root writes anywhere: the run goes to another user, who only reads the folder.
if [ "$(id -u)" -eq 0 ]; then
    if ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
        echo "SKIP: no way to run qm as a user other than root (setpriv and the user nobody)"
        exit 77
    fi
    e2e_runtime "$work/runtime-nobody" nobody
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups
        env HOME="$work" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime-nobody")
else
    as=(env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime")
fi
chmod -R a-w "$folder"

e2e_start "$folder" "${as[@]}"
e2e_wait_idle
e2e_end_with_sigterm 10

fail=0
for f in r.bzd rr.bzd param.txt cl.bzd; do
    cmp -s "$work/before/$f" "$folder/$f" || { echo "$f changed"; fail=1; }
done
for f in r.bzd rr.bzd param.txt; do
    grep -q "$f" "$work/stderr" || { echo "the failed save of $f was not told on standard error"; fail=1; }
done
[ "$fail" -eq 0 ] || cat "$work/stderr"
chmod -R u+w "$folder"
exit $fail
