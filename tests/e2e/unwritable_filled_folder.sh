#!/usr/bin/env bash
# Starts the real qm from a filled program folder it cannot write: a folder of root's run as nobody, and
# a small file system filled up. qm must start, tell once that its files cannot be saved (on standard
# error when a signal ends it), end at once on SIGTERM at a random moment, and leave every file as it was.
#   QM_E2E_UNWRITABLE_RUNS  runs of each case (default 3)   QM_E2E_SEED  the seed of the moments
# Exits 77 when the machine cannot set a case up (not root: no other user, no mount).
set -euo pipefail
qm=$1
source "$(dirname "$0")/e2e_lib.sh"
runs=${QM_E2E_UNWRITABLE_RUNS:-3}
RANDOM=${QM_E2E_SEED:-15}
[ "$(id -u)" -eq 0 ] || { echo "SKIP: running qm as another user and mounting need root"; exit 77; }
work=$(mktemp -d)
disk="$work/disk"
mounted=
cleanup() {
    kill -KILL "${qm_pid:-}" 2>/dev/null || true
    stop_x_server
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
start_x_server
make_program_folder "$qm" "$work/pristine"
school_day="2026-12-09 10:15:00"

# The reports of files that cannot be saved: the message boxes seen and the lines on standard error.
reports_on_stderr() {  # stderr file
    grep -c -E 'Не удалось сохранить|Не вдалося зберегти' "$1" || true
}

failed=0
checked=0
tried=0
for case_name in read_only full_disk; do
    for run in $(seq 1 "$runs"); do
        tried=$((tried + 1))
        case $case_name in
            read_only)
                folder="$work/ro$run"
                cp -a "$work/pristine" "$folder"
                chmod -R a+rX,go-w "$folder"
                export QM_E2E_USER=nobody
                ;;
            full_disk)
                mkdir -p "$disk"
                size_kb=$(($(du -sk "$work/pristine" | cut -f1) + 256))
                if ! mount -t tmpfs -o "size=${size_kb}k" tmpfs "$disk" 2>/dev/null; then
                    echo "SKIP: a small file system cannot be mounted here"
                    exit 77
                fi
                mounted=$disk
                folder="$disk/qm"
                cp -a "$work/pristine" "$folder"
                dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
                head -c 65536 /dev/zero >"$disk/filler2" 2>/dev/null || true
                unset QM_E2E_USER
                ;;
        esac
        qm_stderr="$work/$case_name$run.stderr"
        start_qm "$folder" "$school_day" xcb
        started=1
        wait_window Qm 20 || { echo "$case_name $run: qm did not start"; started=0; failed=1; }
        # What the start freed (today's note is taken) is filled again.
        [ "$case_name" = full_disk ] && { dd if=/dev/zero of="$disk/filler3" bs=1k 2>/dev/null || true; }
        # The moment of the end; every message box shown until then is counted.
        moment=$((RANDOM % 1500))
        boxes=()
        for _ in $(seq 0 100 "$moment"); do
            for id in $(qm_dialogs); do [[ " ${boxes[*]} " == *" $id "* ]] || boxes+=("$id"); done
            sleep 0.1
        done
        term_qm 10 || { echo "$case_name $run: qm did not end within 10 s of SIGTERM"; failed=1; }
        told=$((${#boxes[@]} + $(reports_on_stderr "$qm_stderr")))
        if [ "$started" -eq 1 ] && [ "$told" -ne 1 ]; then
            echo "$case_name $run (${moment} ms): told $told times that files cannot be saved" \
                "(${#boxes[@]} boxes, stderr: $(tr '\n' ' ' <"$qm_stderr" | cut -c1-300))"
            failed=1
        fi
        if ! report=$(python3 "$e2e_dir/check_program_folder.py" "$work/pristine" "$folder" "${school_day%% *}"); then
            echo "$case_name $run (${moment} ms):"
            echo "$report" | sed 's/^/  /'
            failed=1
        fi
        checked=$((checked + $(echo "$report" | sed -n 's/^checked \([0-9]*\) files/\1/p')))
        if [ -n "$mounted" ]; then
            umount "$mounted"
            mounted=
        else
            rm -rf "$folder"
        fi
    done
done
echo "Unwritable folder: $tried runs, $checked files checked, $([ $failed -eq 0 ] && echo none || echo some) harmed"
exit $failed
