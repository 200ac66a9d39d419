#!/usr/bin/env bash
# Starts the real qm from a program folder of filled files (a week, an edited structure, a calendar with
# holidays, notes and plans) on a private X server at a fixed time, ends it by SIGTERM at a random moment
# (during the start, while the day-off message of a Saturday is open, on a school day, on a public
# holiday) and checks after every run that no file was lost, emptied, truncated or changed.
#   QM_E2E_RUNS  runs (default 24)   QM_E2E_SEED  the seed of the moments (default 15)
set -euo pipefail
qm=$1
source "$(dirname "$0")/e2e_lib.sh"
runs=${QM_E2E_RUNS:-24}
RANDOM=${QM_E2E_SEED:-15}
work=$(mktemp -d)
trap 'kill -KILL "${qm_pid:-}" 2>/dev/null || true; stop_x_server; rm -rf "$work"' EXIT
start_x_server
make_program_folder "$qm" "$work/pristine"

# The moments: a school day during a lesson, a Saturday with its message, a public holiday.
days=("2026-12-09 10:15:00" "2026-12-26 11:00:00" "2026-10-14 09:20:00")
failed=0
checked=0
boxes=0
before_start=0
for run in $(seq 1 "$runs"); do
    kind=$((run % 3))
    folder="$work/run$run"
    cp -a "$work/pristine" "$folder"
    start_qm "$folder" "${days[$kind]}" xcb
    if [ "$kind" -eq 1 ] && [ $((RANDOM % 4)) -ne 0 ]; then
        # Mostly while the day-off message is open; now and then before it shows.
        wait_window dialog 20 || { echo "run $run: the day-off message did not show"; failed=1; }
        boxes=$((boxes + 1))
        moment=$((RANDOM % 800))
    else
        moment=$((RANDOM % 2500))
    fi
    sleep "$(awk "BEGIN { print $moment / 1000 }")"
    ended=0
    term_qm 10 || ended=$?
    if [ "$ended" -eq 2 ] && [ "$kind" -ne 1 ] && [ "$moment" -lt 300 ]; then
        # So early the signal may come before qm has started at all (a sanitized qm loads slowly).
        before_start=$((before_start + 1))
    elif [ "$ended" -ne 0 ]; then
        echo "run $run (${days[$kind]}, ${moment} ms): qm did not end cleanly ($ended)"
        failed=1
    fi
    if ! report=$(python3 "$e2e_dir/check_program_folder.py" "$work/pristine" "$folder" "${days[$kind]%% *}"); then
        echo "run $run (${days[$kind]}, ${moment} ms):"
        echo "$report" | sed 's/^/  /'
        failed=1
    fi
    checked=$((checked + $(echo "$report" | sed -n 's/^checked \([0-9]*\) files/\1/p')))
    rm -rf "$folder"
done
echo "SIGTERM at random: $runs runs ($boxes with the day-off message open, $before_start before qm caught signals), $checked files checked, $([ $failed -eq 0 ] && echo none || echo some) harmed"
exit $failed
