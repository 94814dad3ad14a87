#!/usr/bin/env bash
# check-match.sh BIN: plays one solo match in a real window on a virtual display, with the mouse alone.
#
# The player cannot read the screen, so it taps the same answer every time and spins every wheel, which ends
# any match: two wrong answers, a failed tie test or an ending token. It never takes the climb.
set -euo pipefail
if [[ -z ${MATCH_DISPLAY:-} ]]; then
    MATCH_DISPLAY=1 exec timeout 600 xvfb-run --auto-servernum --server-args "-screen 0 960x640x24" "$0" "$@"
fi

game=$1/vorbela
scratch=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null && wait "$pid"; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# No advert may open a popup over the hub while the player taps blindly.
mkdir -p "$scratch/vorbela"
printf '[ads]\nplugin = "absent"\n' >"$scratch/vorbela/settings.toml"

"$game" --size 960x640 &
pid=$!

# Taps at a point of the 960 x 640 window, twice the game's 480 x 320 points, and waits that many seconds.
tap() {
    xdotool mousemove "$1" "$2" click 1
    sleep "$3"
}
spin() {
    xdotool mousemove 300 400 mousedown 1
    for x in 380 460 540 620 660; do
        xdotool mousemove "$x" 400
        sleep 0.03
    done
    xdotool mouseup 1
}
played() {
    grep -qs '"played_SoloMatches":1' "$scratch"/vorbela/documents/counters_*.json
}

for _ in $(seq 100); do
    xdotool search --name '^Vorbela$' >/dev/null && break
    sleep 0.2
done
# Until the server has answered and Play has faded in.
sleep 5
tap 480 470 1   # Play, which offers the logins
tap 771 114 3   # closes the offer, and goes on to the hub
tap 280 215 7.5 # the solo match, whose wheel turns for the opponent's pot

for _ in $(seq 30); do
    played && break
    # The same point holds "CONTINUA" alone and beside "SCALATA".
    tap 400 578 1.5
    # The first answer on the left, wherever two, three or four answers stand.
    for _ in 1 2 3 4; do
        tap 214 432 1.1
    done
    spin
    sleep 5
done
played || { echo "A solo match played with the mouse did not end"; exit 1; }

# The result's OK leads back to the hub.
tap 480 420 3
kill -0 "$pid" || { echo "The game left during the match"; exit 1; }
