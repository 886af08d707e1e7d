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
            "--headless --script $out" "--worksheet 4:1 --out $out/w.pdf" "--worksheet 1:28 --out $out/w.pdf" \
            "--worksheet 1:1" "--worksheet 1:1 --pages 3 --out $out/w.pdf" "--worksheet 1 --out $out/w.pdf"; do
    # shellcheck disable=SC2086
    run 2 $args
    [ "$(wc -l <"$out/stderr")" = 1 ] || fail "tamu $args: expected one line of reason, got: $(cat "$out/stderr")"
done

# Worksheets: written whole, the same bytes for the same seed, the key on a page of its
# own; a sheet that cannot be made says why, exits 1 and leaves no file behind.
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
run 0 --worksheet 2:3 --seed 5 --pages 2 --out "$out/a.pdf"
[ "$(pages "$out/a.pdf")" = 3 ] || fail "a two-page worksheet with its key has $(pages "$out/a.pdf") pages, not 3"
qpdf --check "$out/a.pdf" >/dev/null 2>&1 || fail "qpdf --check fails on the worksheet"
run 0 --worksheet 2:3 --seed 5 --pages 2 --out "$out/b.pdf"
cmp -s "$out/a.pdf" "$out/b.pdf" || fail "the same worksheet made twice differs"
run 0 --worksheet skills:9 --seed 5 --no-key --language fr --out "$out/c.pdf"
[ "$(pages "$out/c.pdf")" = 1 ] || fail "a worksheet without its key has $(pages "$out/c.pdf") pages, not 1"
pdftotext "$out/c.pdf" - 2>/dev/null | grep -q "Prénom" || fail "--language fr gives no French header"
for args in "--worksheet 1:1 --out $out/no/such/folder/x.pdf" "--worksheet 1:1 --language xx --out $out/x.pdf" \
            "--missed 7 --data-dir $out/nobody --out $out/x.pdf"; do
    # shellcheck disable=SC2086
    run 1 $args
    grep -q "^tamu: " "$out/stderr" || fail "tamu $args gave no reason"
    ls "$out"/x.pdf* "$out"/no/such/folder/x.pdf* >/dev/null 2>&1 && fail "tamu $args left a file behind"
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
