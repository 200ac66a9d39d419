#!/usr/bin/env bash
# A SIGTERM at the very start of qm ends it cleanly: the handler is the first thing qm installs, before
# it opens anything, and a signal that comes at once after that ends the program with status 0 and
# leaves no file cut.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
qm=$1
work=$(mktemp -d)
pid=
trap e2e_cleanup EXIT
folder="$work/qm"
e2e_program_folder "$qm" "$folder"
e2e_runtime "$work/runtime"
run=(env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime")
fail=0

# The order of the first system calls: the handler of SIGTERM comes before the lock of the single
# instance and before Qt loads its platform.
if command -v strace >/dev/null; then
    # The leak checker of a sanitizer build cannot run under a tracer.
    (cd "$folder" && exec strace -qq -e trace=rt_sigaction,openat -o "$work/trace" "${run[@]}" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" ./qm) \
        2>"$work/stderr" &
    tracer=$!
    for _ in $(seq 1 400); do
        [ -f "$folder/r.bzd" ] && break
        sleep 0.05
    done
    sleep 0.5
    traced=$(cat /proc/"$tracer"/task/*/children 2>/dev/null | tr -s ' ' '\n' | head -1)
    [ -n "$traced" ] && kill -TERM "$traced"
    wait "$tracer" || { echo "the traced qm did not end with status 0"; fail=1; }
    handler=$(grep -n 'rt_sigaction(SIGTERM, {sa_handler=0x' "$work/trace" | head -1 | cut -d: -f1)
    lock=$(grep -n 'qm\.lock' "$work/trace" | head -1 | cut -d: -f1)
    platform=$(grep -n 'platforms/' "$work/trace" | head -1 | cut -d: -f1)
    if [ -z "$handler" ] || [ -z "$lock" ] || [ "$handler" -gt "$lock" ] ||
        { [ -n "$platform" ] && [ "$handler" -gt "$platform" ]; }; then
        echo "the SIGTERM handler is not installed first (handler at $handler, lock at $lock, platform at $platform)"
        fail=1
    fi
    rm -f "$folder"/*.bzd "$folder/param.txt"
else
    echo "strace is missing: the order of the start is not checked"
fi

# Signals at once after the handler is in place, again and again: each run ends with status 0.
for try in 1 2 3 4 5; do
    e2e_start "$folder" "${run[@]}"
    for _ in $(seq 1 2000); do
        caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        (( (16#${caught:-0} & 0x4000) != 0 )) && break
    done
    e2e_end_with_sigterm 10 || { echo "try $try"; fail=1; }
    for f in r.bzd rr.bzd; do
        if [ -e "$folder/$f" ]; then
            size=$(stat -c %s "$folder/$f")
            [ "$size" -eq 0 ] || [ "$size" -eq 3000 ] || [ "$size" -eq 4050 ] || { echo "$f cut: $size bytes"; fail=1; }
        fi
    done
done
exit $fail
