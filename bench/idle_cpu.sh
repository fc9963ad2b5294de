#!/usr/bin/env bash
# Idle cost of vrx beside psensor: both under one Xvfb, vrx linked to vrxsim, nothing touched.
# Prints CPU % of one core and peak RSS for each over the same minute.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
# VRX_IDLE_UNMAP=1 unmaps vrx's window first, to tell the cost of painting from the rest.
# VRX_ENV="NAME=value ..." adds to vrx's environment (to try a Qt setting).
# PSENSOR_INTERVAL=N sets psensor's sensor and graph update interval (its default is 2 s; vrx
# updates every second).
set -euo pipefail
build="${1:-build/default}"
secs="${2:-60}"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 9))"
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x960x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY="$display"
"$build/bin/vrxsim" --app-dir "$work" --port 3 --board 2 >"$work/sim.out" 2>&1 & pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/sim.out" 2>/dev/null && break; sleep 0.1; done
env ${VRX_ENV:-} "$build/bin/vrx" --app-dir "$work" --ports-only --dry-run-power-off >/dev/null 2>&1 & vrx=$!; pids+=($vrx)
mkdir -p "$work/config/glib-2.0/settings"
printf '[apps/psensor]\nsensor-update-interval=%s\ngraph-update-interval=%s\n' \
    "${PSENSOR_INTERVAL:-2}" "${PSENSOR_INTERVAL:-2}" >"$work/config/glib-2.0/settings/keyfile"
HOME="$work" XDG_CONFIG_HOME="$work/config" GSETTINGS_BACKEND=keyfile psensor >/dev/null 2>&1 &
psensor=$!; pids+=($psensor)
sleep 10 # start-up, link and first paint are not idle
if [ "${VRX_IDLE_UNMAP:-0}" = 1 ]; then
    for w in $(xdotool search --pid "$vrx" 2>/dev/null); do xdotool windowunmap "$w" 2>/dev/null || true; done
    sleep 2
fi

# CPU time in nanoseconds, summed over the process's threads (scheduler accounting, finer than
# the 10 ms ticks of /proc/PID/stat).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
v0=$(cpu_ns $vrx); p0=$(cpu_ns $psensor)
sleep "$secs"
v1=$(cpu_ns $vrx); p1=$(cpu_ns $psensor)
report() { # name, nanoseconds used, pid
    local rss; rss=$(awk '/VmHWM/ {print $2}' "/proc/$3/status")
    awk -v n="$1" -v t="$2" -v s="$secs" -v rss="$rss" \
        'BEGIN { printf "%-8s CPU %.3f %% of a core   peak RSS %.1f MB\n", n, 100 * t / 1e9 / s, rss / 1024 }'
}
report vrx $((v1 - v0)) $vrx
report psensor $((p1 - p0)) $psensor
