#!/usr/bin/env bash
# Drives the real qm on a private X server with xdotool: edits a cell of the timetable through its
# buttons, palette and grid, opens the timetable's delete-all question, and opens the reports on an
# empty week for their no-data message; ends qm by SIGTERM at a random moment after the edit or while a
# message is open, and checks that the edit was saved and that nothing else was lost, emptied or changed.
#   QM_E2E_UI_RUNS  runs of each case (default 2)   QM_E2E_SEED  the seed of the moments (default 15)
set -euo pipefail
qm=$1
source "$(dirname "$0")/e2e_lib.sh"
runs=${QM_E2E_UI_RUNS:-2}
RANDOM=${QM_E2E_SEED:-15}
work=$(mktemp -d)
trap 'kill -KILL "${qm_pid:-}" 2>/dev/null || true; stop_x_server; rm -rf "$work"' EXIT
start_x_server
make_program_folder "$qm" "$work/pristine"
# The same folder with an empty week, which the reports have no data for.
cp -a "$work/pristine" "$work/empty_week"
python3 -c 'import sys; open(sys.argv[1], "wb").write((b"\x08\x00\x00\x00" + bytes(26)) * 100)' "$work/empty_week/r.bzd"
school_day="2026-12-09 10:15:00"

# Timetable entry, palette slot 2 of the classes ("6-Б"), the class part of cell 4 (Monday, lesson 5,
# free in the filled week).
edit_cell() {  # timetable window; fails when a click cannot be made
    click_in "$1" 200 16 && sleep 0.3 &&
        click_in "$1" 68 228 && sleep 0.15 &&
        click_in "$1" 74 135
}
delete_all_question() {  # timetable window
    click_in "$1" 497 74
    wait_window dialog 10
}

failed=0
checked=0
tried=0
for case_name in ${QM_E2E_UI_CASES:-edit question edit_then_question report_no_data}; do
    for run in $(seq 1 "$runs"); do
        tried=$((tried + 1))
        folder="$work/$case_name$run"
        pristine="$work/pristine"
        [ "$case_name" = report_no_data ] && pristine="$work/empty_week"
        cp -a "$pristine" "$folder"
        start_qm "$folder" "$school_day" xcb
        changes=()
        if [ "$case_name" = report_no_data ]; then
            open_reports
            wait_window dialog 10 || { echo "$case_name $run: no no-data message"; for id in $(xdotool search --all --pid "$qm_pid" --onlyvisible --name ""); do echo "  $(xdotool getwindowname $id) $(window_place $id)"; done; failed=1; }
        elif ! timetable=$(open_timetable); then
            echo "$case_name $run: the timetable window did not open"
            failed=1
        else
            case $case_name in
                edit)
                    edit_cell "$timetable" || { echo "$case_name $run: a click on the timetable failed"; failed=1; }
                    changes=("r.bzd:cell4=6-Б")
                    ;;
                question)
                    delete_all_question "$timetable" || { echo "$case_name $run: no question"; failed=1; }
                    ;;
                edit_then_question)
                    edit_cell "$timetable" || { echo "$case_name $run: a click on the timetable failed"; failed=1; }
                    sleep 0.2
                    delete_all_question "$timetable" || { echo "$case_name $run: no question"; failed=1; }
                    changes=("r.bzd:cell4=6-Б")
                    ;;
            esac
        fi
        moment=$((RANDOM % 600))
        sleep "$(awk "BEGIN { print $moment / 1000 }")"
        term_qm 10 || { echo "$case_name $run: qm did not end cleanly"; failed=1; }
        if ! report=$(python3 "$e2e_dir/check_program_folder.py" "$pristine" "$folder" "${school_day%% *}" \
            "${changes[@]}"); then
            echo "$case_name $run (${moment} ms after):"
            echo "$report" | sed 's/^/  /'
            failed=1
        fi
        checked=$((checked + $(echo "$report" | sed -n 's/^checked \([0-9]*\) files/\1/p')))
        rm -rf "$folder" "$folder.stderr"
    done
done
echo "SIGTERM after edits: $tried runs, $checked files checked, $([ $failed -eq 0 ] && echo none || echo some) harmed"
exit $failed
