#!/usr/bin/env bash
# Runs the built program as a user would and checks what it prints and how it exits:
# help and version on standard output, a bad command line refused with one line and
# status 2, no display without --headless refused at once with the headless hint, and no
# assets found refused with status 2 and where the program looked.
# Usage: program_check.sh PATH_TO_TAMU
set -uo pipefail
tamu="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "program check: $*"; failures=$((failures + 1)); }

run() {  # run EXPECTED_STATUS ARGS...: keeps stdout and stderr in $out
    local want="$1"; shift
    timeout 30 "$tamu" "$@" >"$out/stdout" 2>"$out/stderr"
    local got=$?
    [ "$got" = "$want" ] || fail "tamu $* exited $got, expected $want ($(head -c 300 "$out/stderr"))"
}

run 0 --help
grep -q -- "--headless" "$out/stdout" || fail "--help does not print the options on standard output"
[ -s "$out/stderr" ] && fail "--help wrote to standard error"
run 0 --version
grep -Eq '^tamu [0-9]' "$out/stdout" || fail "--version printed '$(cat "$out/stdout")'"

for args in "--seed abc" "--headless --seed -1 --script -" "--headless --script" "--frobnicate" \
            "--headless --script $out"; do
    # shellcheck disable=SC2086
    run 2 $args
    [ "$(wc -l <"$out/stderr")" = 1 ] || fail "tamu $args: expected one line of reason, got: $(cat "$out/stderr")"
done

# No display at all: SDL would fall back to drawing nowhere; the program must say so.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$out" \
    timeout 30 "$tamu" >"$out/stdout" 2>"$out/stderr"
got=$?
[ "$got" = 2 ] || fail "without a display tamu exited $got, expected 2"
grep -q -- "--headless" "$out/stderr" || fail "without a display tamu gave no headless hint: $(cat "$out/stderr")"

# No assets anywhere (a copy of the program away from its build folder, empty data
# folders) and a folder named that holds none: the game cannot start, says where it
# looked, and opens no window.
mkdir -p "$out/away" "$out/empty"
cp "$tamu" "$out/away/tamu"
for args in "" "--assets $out/empty"; do
    # shellcheck disable=SC2086
    env -u TAMU_ASSETS HOME="$out/empty" XDG_DATA_HOME="$out/empty" XDG_DATA_DIRS="$out/empty" \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 30 "$out/away/tamu" $args >"$out/stdout" 2>"$out/stderr"
    got=$?
    [ "$got" = 2 ] || fail "without assets (tamu $args) exited $got, expected 2"
    grep -q "$out/empty" "$out/stderr" || fail "without assets (tamu $args) did not say where it looked: $(cat "$out/stderr")"
done

[ "$failures" = 0 ] && echo "program check: all good"
exit $((failures > 0))
