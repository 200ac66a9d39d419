#!/usr/bin/env bash
# Starts qm from a fresh copy of its program folder, ends it with SIGTERM as the end of a desktop session
# does, and checks that every window saved its file whole.
set -euo pipefail
qm=$1
source_folder=$(dirname "$qm")
work=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/qm" "$work/runtime"
chmod 700 "$work/runtime"
cp "$qm" "$work/qm/"
for f in mpause mstrukture param1.txt; do
    [ -f "$source_folder/$f" ] && cp "$source_folder/$f" "$work/qm/"
done
cd "$work/qm"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" ./qm &
pid=$!

# The timetable window's load creates r.bzd: by then the start-up has run.
for _ in $(seq 1 200); do
    [ -f r.bzd ] && break
    sleep 0.05
done
[ -f r.bzd ] || { echo "qm did not start"; exit 1; }
sleep 0.5
kill -TERM "$pid"
for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then echo "qm did not end on SIGTERM"; exit 1; fi
wait "$pid" || { echo "qm ended with a failure"; exit 1; }

size() { stat -c %s "$1"; }
fail=0
[ "$(size rr.bzd)" -ge $((8 * 450 + 4)) ] || { echo "rr.bzd was not written: $(size rr.bzd) bytes"; fail=1; }
[ "$(size r.bzd)" -ge $((99 * 30 + 4)) ] || { echo "r.bzd was not written: $(size r.bzd) bytes"; fail=1; }
[ -s param.txt ] || { echo "param.txt was not written"; fail=1; }
[ -f cl.bzd ] && [ "$(size cl.bzd)" -eq 0 ] || { echo "cl.bzd should exist and be empty"; fail=1; }
exit $fail
