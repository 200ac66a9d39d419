#!/usr/bin/env bash
# The sound library is loaded with the wave player plugin at the first sound: qm itself must not need it,
# nor may the plugin be missing from the program folder.
set -euo pipefail
qm=$1
if readelf -d "$qm" | grep -q 'libQt6Multimedia'; then
    echo "qm links the sound library at start"
    exit 1
fi
[ -f "$(dirname "$qm")/qm_wave_player.so" ] || { echo "the wave player plugin is not beside qm"; exit 1; }
