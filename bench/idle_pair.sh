#!/usr/bin/env bash
# Idle cost of two vrx builds side by side: one Xvfb, each vrx linked to its own vrxsim, measured
# over the same seconds in several rounds. On a shared or virtual machine a single idle figure
# wanders by a factor of two from one minute to the next; the ratio of two programs measured
# together, and its median over rounds, is what tells a change from the noise.
# Usage: bench/idle_pair.sh BUILD_A BUILD_B [SECONDS_PER_ROUND] [ROUNDS]
# A_ENV / B_ENV="NAME=value ..." add to each vrx's environment (the same build twice, to try a
# setting).
set -euo pipefail
build_a="${1:?build folder A}"
build_b="${2:?build folder B}"
secs="${3:-20}"
rounds="${4:-9}"
display=":$((90 + RANDOM % 9))"
wa="$(mktemp -d)"
wb="$(mktemp -d)"
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$wa" "$wb"; }
trap cleanup EXIT

Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY="$display"
for w in "$wa" "$wb"; do
    "$build_a/bin/vrxsim" --app-dir "$w" --port 3 --board 2 >"$w/sim.out" 2>&1 & pids+=($!)
done
for w in "$wa" "$wb"; do
    for _ in $(seq 50); do grep -q ready "$w/sim.out" 2>/dev/null && break; sleep 0.1; done
done
env ${A_ENV:-} "$build_a/bin/vrx" --app-dir "$wa" --ports-only --dry-run-power-off >/dev/null 2>&1 & a=$!; pids+=($a)
env ${B_ENV:-} "$build_b/bin/vrx" --app-dir "$wb" --ports-only --dry-run-power-off >/dev/null 2>&1 & b=$!; pids+=($b)
sleep 6
# Side by side rather than one window over the other.
for w in $(xdotool search --pid "$b" 2>/dev/null); do xdotool windowmove "$w" 800 500 2>/dev/null || true; done
sleep 4 # start-up, link and first paint are not idle

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
ratios=()
total_a=0
total_b=0
for _ in $(seq "$rounds"); do
    a0=$(cpu_ns $a); b0=$(cpu_ns $b)
    sleep "$secs"
    a1=$(cpu_ns $a); b1=$(cpu_ns $b)
    total_a=$((total_a + a1 - a0))
    total_b=$((total_b + b1 - b0))
    ratios+=("$(awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) 'BEGIN { printf "%.2f", b / a }')")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }')
awk -v a=$total_a -v b=$total_b -v s=$((secs * rounds)) -v r="${ratios[*]}" -v m="$median" 'BEGIN {
    printf "A CPU %.3f %% of a core   B CPU %.3f %% of a core\n", 100 * a / 1e9 / s, 100 * b / 1e9 / s
    printf "B/A by round: %s   median %.2f\n", r, m }'
