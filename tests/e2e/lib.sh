# Shared steps of the end-to-end runs of the real qm. Source it; the caller sets up `work` and a trap
# that calls e2e_cleanup.

# Copies qm (without its debug information, to keep a small file system small) and the data files
# that lie beside it into a program folder.
e2e_program_folder() {
    local qm=$1 folder=$2 source_folder
    source_folder=$(dirname "$qm")
    mkdir -p "$folder"
    objcopy --strip-debug "$qm" "$folder/qm" 2>/dev/null || cp "$qm" "$folder/qm"
    chmod 755 "$folder/qm"
    for f in mpause mstrukture param1.txt; do
        [ -f "$source_folder/$f" ] && cp "$source_folder/$f" "$folder/"
    done
    return 0
}

# A private runtime folder for a user (uid), as the desktop session gives it.
e2e_runtime() {
    local folder=$1 owner=${2:-}
    mkdir -p "$folder"
    [ -n "$owner" ] && chown "$owner" "$folder"
    chmod 700 "$folder"
}

# Starts qm from its folder in the background; the rest of the arguments are put before it (a user
# change, environment). Sets `pid`; the standard error goes to $work/stderr.
e2e_start() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@" ./qm 2>"$work/stderr") &
    pid=$!
}

# Waits until qm's start-up has run: its main thread sleeps in the event loop's poll.
e2e_wait_idle() {
    local calls idle=0
    for _ in $(seq 1 400); do
        kill -0 "$pid" 2>/dev/null || { echo "qm ended during its start-up"; return 1; }
        calls=$(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null || echo running)
        # poll (7) or ppoll (271) on x86-64, ppoll (73) on arm64
        case "$calls" in
            7 | 271 | 73) idle=$((idle + 1)) ;;
            *) idle=0 ;;
        esac
        [ "$idle" -ge 5 ] && return 0
        sleep 0.05
    done
    echo "qm never came to rest after its start-up"
    return 1
}

# Sends SIGTERM and waits at most `seconds` for the end; fails when qm is still running or did not end
# with status 0.
e2e_end_with_sigterm() {
    local seconds=$1 status=0
    kill -TERM "$pid"
    for _ in $(seq 1 $((seconds * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "qm did not end within $seconds s of SIGTERM"
        bash "$(dirname "${BASH_SOURCE[0]}")/dump_stuck.sh" "$pid" "$work/stderr"
        return 1
    fi
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || { echo "qm ended with status $status"; return 1; }
}

# No temporary file of a save is left beside the files.
e2e_no_temporary_files() {
    local left
    left=$(ls -A "$1" | grep -E '\.[A-Za-z]{6}$' || true)
    [ -z "$left" ] || { echo "temporary files left: $left"; return 1; }
}

e2e_cleanup() {
    [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true
    [ -n "${mounted:-}" ] && umount "$mounted" 2>/dev/null || true
    rm -rf "$work"
}
