#!/bin/sh
# An in-place save (the picture has a second hard link) killed at each of its system calls in turn,
# with strace's fault injection: afterwards the picture holds its old content or its new content
# whole, or the next load names a copy that holds the old content whole. Then the same with a
# save killed once already: every second kill still names the copy of the original.
# Usage: kill-every-syscall.sh PLOCHAR_CLI
set -eu
cli=$1
# LeakSanitizer cannot run under ptrace: in a sanitizer build the traced program would fail at its end.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"
cd "$work"
printf '[0;0]\r\n[40;0]\r\n[0;30]\r\n[-7;12]\r\n' > v.txt
# The new picture is the shorter, so a kill between writing it and cutting the file to its size tears it.
"$cli" draw --scale 3 --fan v.txt old.svg
"$cli" draw v.txt new.svg
"$cli" draw --scale 2 v.txt newer.svg
cmp -s old.svg new.svg && { echo "the two pictures are the same"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The copy the next load names, or nothing.
reported_copy() {
    "$cli" check pic.svg 2>&1 >/dev/null | sed -n 's/^Ukládání souboru .* bylo přerušeno; jeho dřívější obsah zůstal v souboru \(.*\)\.$/\1/p'
}

fresh() {
    rm -rf pic.svg link.svg .pic.svg.* state
    cp old.svg pic.svg
    ln pic.svg link.svg
}

# The system calls of one whole save, by name and count.
calls() {
    strace -f -qq -o trace.txt "$cli" draw "$@" >/dev/null 2>&1
    sed -n 's/^[0-9]* *\([a-z_0-9]*\)(.*/\1/p' trace.txt | sort | uniq -c
}

# Kills `draw ARGS` at the WHEN-th call of CALL (killed_at CALL WHEN ARGS); true when it was killed.
# (Shell functions share their variables with the caller, hence the long names.)
killed_at() {
    kill_call=$1 kill_when=$2
    shift 2
    set +e
    strace -f -qq -o /dev/null -e trace="$kill_call" -e inject="$kill_call":signal=KILL:when="$kill_when" \
        "$cli" draw "$@" >/dev/null 2>&1
    code=$?
    set -e
    [ "$code" -ne 0 ]
}

# After a kill: whole old or whole new content, or a named copy holding the original.
check_after() {
    after_what=$1 after_original=$2 after_new=$3
    after_copy=$(reported_copy)
    if [ -n "$after_copy" ]; then
        cmp -s "$after_copy" "$after_original" || fail "$after_what: the named copy $after_copy is not the original"
    elif ! cmp -s link.svg "$after_original" && ! cmp -s link.svg "$after_new"; then
        fail "$after_what: the picture is torn and no copy is named"
    fi
}

runs=0
fresh
calls v.txt pic.svg > first-calls.txt
torn_step=
while read -r count name; do
    n=1
    while [ "$n" -le "$count" ]; do
        fresh
        if killed_at "$name" "$n" v.txt pic.svg; then
            runs=$((runs + 1))
            check_after "killed at $name #$n" old.svg new.svg
            if [ -z "$torn_step" ] && ! cmp -s link.svg old.svg && ! cmp -s link.svg new.svg; then
                torn_step="$name $n"
            fi
        fi
        n=$((n + 1))
    done
done < first-calls.txt
if [ -z "$torn_step" ]; then
    fail "no kill left the picture torn: the test tried nothing hard"
    exit 1
fi

# Two kills in a row: the first where it tears the picture, the second at every call.
set -- $torn_step
first_name=$1 first_n=$2
fresh
killed_at "$first_name" "$first_n" v.txt pic.svg || fail "the first kill did not happen"
cp link.svg torn.svg
calls --scale 2 v.txt pic.svg > second-calls.txt
while read -r count name; do
    n=1
    while [ "$n" -le "$count" ]; do
        fresh
        killed_at "$first_name" "$first_n" v.txt pic.svg || true
        if killed_at "$name" "$n" --scale 2 v.txt pic.svg; then
            runs=$((runs + 1))
            copy=$(reported_copy)
            [ -n "$copy" ] && cmp -s "$copy" old.svg || fail "second kill at $name #$n: the original is not named ($copy)"
        fi
        n=$((n + 1))
    done
done < second-calls.txt

echo "$runs killed saves checked, $failures failures"
[ "$failures" -eq 0 ]
