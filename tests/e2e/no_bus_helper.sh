#!/usr/bin/env bash
# With no session bus named, qm starts no helper to make one: the D-Bus library would fork it the first
# time Qt asks whether a screen reader listens, and a fork beside qm's threads can hang its start-up.
set -euo pipefail
qm=$1
source "$(dirname "$0")/e2e_lib.sh"
command -v strace >/dev/null || { echo "SKIP: strace is missing (scripts/deps installs it)"; exit 77; }
work=$(mktemp -d)
trap 'kill -KILL "${qm_pid:-}" "${tracer:-}" 2>/dev/null || true; stop_x_server; rm -rf "$work"' EXIT
start_x_server
make_program_folder "$qm" "$work/folder"
mkdir -m 700 "$work/runtime"
(
    cd "$work/folder" &&
        # The leak check of a sanitizer build cannot run in a traced program: it is left to the other tests.
        exec env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:strict_string_checks=0:detect_leaks=0" \
            strace -f -qq -e trace=execve -o "$work/started" ./qm 2>"$work/stderr"
) &
tracer=$!
for _ in $(seq 1 100); do
    qm_pid=$(pgrep -P "$tracer" -x qm || true)
    [ -n "$qm_pid" ] && break
    sleep 0.1
done
[ -n "$qm_pid" ] || { echo "qm did not start"; exit 1; }
# Qt asks at the main window's first showing.
shown=1
wait_window Qm 30 || shown=0
sleep 0.5
if ! kill -0 "$qm_pid" 2>/dev/null; then
    echo "qm ended by itself:"
    tail -n 20 "$work/stderr" | sed 's/^/  /'
    exit 1
fi
# qm is the tracer's child, not this shell's: its end is watched, not waited for.
signal_qm_and_watch_end 10 "$work/stderr" || exit 1
wait "$tracer" 2>/dev/null || true
[ "$shown" -eq 1 ] || { echo "the main window did not show"; exit 1; }
helpers=$(grep -c 'execve(' "$work/started" || true)
if [ "$helpers" -gt 1 ]; then
    echo "qm started a program with no session bus named:"
    grep 'execve(' "$work/started" | sed -n '2,$p' | cut -c1-160 | sed 's/^/  /'
    exit 1
fi
echo "no helper started"
