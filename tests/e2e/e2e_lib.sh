# Shared steps of the end-to-end runs of the real qm: a program folder of filled files, a private X
# server, qm started at a fixed time, the end by a signal, and the checks that no file was harmed.
# Sourced by the e2e scripts; needs bash, python3, Xvfb, xdotool and libfaketime (scripts/deps).

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

# Without the X server, xdotool or the fake time the runs cannot be set up: 77 skips the test.
for tool in Xvfb xdotool xprop python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/deps installs it)"; exit 77; }
done
[ -f "$faketime_lib" ] || { echo "SKIP: libfaketime is missing (scripts/deps installs it)"; exit 77; }

# A filled program folder beside a copy of qm and the files that lie beside it in the build.
make_program_folder() {  # qm folder
    local qm=$1 folder=$2
    mkdir -p "$folder"
    cp "$qm" "$folder/"
    local source_folder
    source_folder=$(dirname "$qm")
    for f in mpause mstrukture help_r.txt help_u.txt; do
        [ -f "$source_folder/$f" ] && cp "$source_folder/$f" "$folder/"
    done
    python3 "$e2e_dir/make_program_folder.py" "$folder"
}

# The data files of a folder with their checksums and sizes, one per line: "sum size path".
snapshot_files() {  # folder
    (cd "$1" && find . -type f ! -name qm ! -name mpause ! -name mstrukture -print0 | sort -z |
        xargs -0 -r sha1sum | while read -r sum path; do echo "$sum $(stat -c %s "$path") $path"; done)
}

# A private X server; sets DISPLAY. Stopped by stop_x_server.
start_x_server() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
    x_pid=$!
    local number
    read -r -t 10 number <"$fifo" || { echo "Xvfb did not start"; rm -f "$fifo"; return 1; }
    rm -f "$fifo"
    export DISPLAY=":$number"
}
stop_x_server() {
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
    x_pid=
}

# Starts qm from its folder at a fixed local time ("2026-12-09 10:15:00"), on the X server or
# offscreen; sets qm_pid. QM_E2E_USER runs it as that user (setpriv). Its standard error goes to
# $qm_stderr when set (outside a full disk), else to $folder.stderr.
# A sanitized qm takes the preloaded fake time after its sanitizer, and the X keyboard library's
# strndup of an unterminated buffer (in the system's library, not in qm) is no finding of ours.
# The fake time is preloaded into qm alone: a helper before it would make the time's shared memory its
# own, which another user cannot open.
start_qm() {  # folder time platform
    local folder=$1 at=$2 platform=$3
    local runtime
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    local runner=()
    if [ -n "${QM_E2E_USER:-}" ]; then
        chown "$QM_E2E_USER" "$runtime"
        runner=(setpriv --reuid="$QM_E2E_USER" --regid="$(id -g "$QM_E2E_USER")" --clear-groups)
    fi
    (
        cd "$folder" &&
            exec "${runner[@]}" env QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR="$runtime" \
                LD_PRELOAD="$faketime_lib" FAKETIME="@$at" NO_FAKE_STAT=1 \
                ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:strict_string_checks=0" ./qm 2>"${qm_stderr:-$folder.stderr}"
    ) &
    qm_pid=$!
}

# Sends qm SIGTERM and watches it end; fails, after showing what the stuck qm is doing and killing it,
# when it does not end within the limit. qm need not be this shell's child.
signal_qm_and_watch_end() {  # seconds stderr-file
    local limit=$1 errors=$2
    kill -TERM "$qm_pid" 2>/dev/null || true
    local waited=0
    while kill -0 "$qm_pid" 2>/dev/null; do
        sleep 0.05
        waited=$((waited + 1))
        if [ "$waited" -ge $((limit * 20)) ]; then
            echo "qm did not end within ${limit}s of SIGTERM"
            bash "$e2e_dir/dump_stuck.sh" "$qm_pid" "$errors"
            kill -KILL "$qm_pid" 2>/dev/null
            return 1
        fi
    done
}

# Ends qm by SIGTERM and waits for it; fails when it does not end within the limit or ends badly. 2: the
# signal's default action ended it, as it must when the signal comes before qm could catch it.
term_qm() {  # seconds
    signal_qm_and_watch_end "${1:-10}" "${qm_stderr:-${folder:-}.stderr}" || {
        wait "$qm_pid" 2>/dev/null
        return 1
    }
    local status=0
    wait "$qm_pid" || status=$?
    [ "$status" -eq 143 ] && return 2
    return "$status"
}

# The X windows of qm's process that are dialogs (message boxes).
qm_dialogs() {
    local id
    for id in $(xdotool search --all --pid "$qm_pid" --onlyvisible --name '' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG && echo "$id"
    done
}

# Waits until qm shows a window named so (or a dialog for "dialog"); fails after the limit.
wait_window() {  # name seconds
    local name=$1 limit=${2:-15} i
    for i in $(seq 1 $((limit * 10))); do
        if [ "$name" = dialog ]; then
            [ -n "$(qm_dialogs)" ] && return 0
        else
            xdotool search --all --pid "$qm_pid" --onlyvisible --name "^$name\$" >/dev/null 2>&1 && return 0
        fi
        kill -0 "$qm_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The visible window of qm with that name (the first one); empty when there is none.
qm_window() {  # name
    xdotool search --all --pid "$qm_pid" --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
# A window's left and top on the screen: "x y".
window_place() {  # id
    xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p'
}
# A click at a point in pixels from a window's corner.
click_in() {  # id x y [repeat]
    local place
    read -r -a place <<<"$(window_place "$1")"
    # The pointer comes to the point first, as a hand does, so that the control under it knows it.
    xdotool mousemove "$((place[0] + $2))" "$((place[1] + $3))" sleep 0.15 click --repeat "${4:-1}" --delay 90 1
}

# Waits until a window has stayed in one place for a moment; prints its place.
settled_place() {  # id
    local last now i
    last=$(window_place "$1")
    for i in $(seq 1 40); do
        sleep 0.15
        now=$(window_place "$1")
        [ "$now" = "$last" ] && break
        last=$now
    done
    echo "$now"
}

# Opens the main window: a double click on its strip when it is docked at the screen's right edge (the
# start docks it, maybe only after it first shows). Waits until it has come to rest.
open_main_window() {  # id
    local place
    read -r -a place <<<"$(settled_place "$1")"
    [ "${place[0]}" -lt 1100 ] && return 0
    click_in "$1" 12 200 2
    read -r -a place <<<"$(settled_place "$1")"
    sleep 0.3
    [ "${place[0]}" -lt 1100 ]
}

# Opens the timetable window through the main window: a double click on the docked strip opens the main
# window, its menu item opens the timetable. Prints the timetable window's id.
open_timetable() {
    local main
    wait_window Qm 20 || return 1
    main=$(qm_window Qm)
    open_main_window "$main"
    click_in "$main" 40 375
    wait_window 'Розклад' 10 || return 1
    qm_window 'Розклад'
}

# Opens the report window through the main window's menu. Prints its window id when it shows one; its
# no-data message may come first.
open_reports() {
    local main
    wait_window Qm 20 || return 1
    main=$(qm_window Qm)
    open_main_window "$main"
    click_in "$main" 135 375
}
