#!/usr/bin/env bash
# Prints what a qm that does not end is doing: each thread's state and, with gdb, its stack; then the
# end of what qm wrote to its error output, when a file of it is named.
#   dump_stuck.sh PID [STDERR_FILE]
pid=$1
errors=${2:-}
echo "--- qm $pid, still running:"
for task in /proc/"$pid"/task/*; do
    [ -d "$task" ] || continue
    echo "  thread ${task##*/} $(cat "$task/comm" 2>/dev/null): $(sed -n 's/^State:\s*//p' "$task/status" 2>/dev/null), waiting in $(cat "$task/wchan" 2>/dev/null)"
done
if command -v gdb >/dev/null; then
    timeout 60 gdb -p "$pid" -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 30' 2>&1 |
        grep -E '^(Thread|#)' | sed 's/^/  /'
fi
if [ -n "$errors" ] && [ -s "$errors" ]; then
    echo "--- the end of its error output:"
    tail -n 40 "$errors" | sed 's/^/  /'
fi
echo "---"
