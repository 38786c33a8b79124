#!/usr/bin/env bash
# Plays a small tournament in the real program, on a screen of its own, by keyboard and mouse.
# Usage: tournament_day.sh PROGRAM
set -euo pipefail
shopt -s nullglob

program=$1
work=$(mktemp -d)
data=$work/data
export HOME=$work XDG_RUNTIME_DIR=$work TORNIVO_HOME=$data LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
# The desktop's libraries keep memory until the end, and no printer is to be found but the PDF.
export ASAN_OPTIONS=detect_leaks=0 CUPS_SERVER=$work/no-printers

cleanUp() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap cleanUp EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "Active window: $(activeTitle)" >&2
    head -n 40 "$data"/*{rund,delt,kamp}.dat "$work/program.log" >&2
    exit 1
}

waitUntil() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waiting until: $*"
        sleep 0.05
    done
}

activeTitle() { xdotool getactivewindow getwindowname 2>/dev/null; }
isActive() { [[ $(activeTitle) == $1 ]]; }
isActiveInsteadOf() { [ "$(xdotool getactivewindow)" != "$1" ] && isActive "$2"; }
contents() { cat /dev/null "$data"/*"$1" | tr -d '\r'; }
roundsAre() { [ "$(contents rund.dat | head -n 2 | xargs)" = "$1" ]; }
isEnrolled() { contents delt.dat | grep -qF "$1"; }
hasEnded() { ! kill -0 "$pid"; }

# Does something, and waits for the window that it brings up. Within one window, keys keep their order.
leadsTo() {
    local title=$1 before
    shift
    before=$(xdotool getactivewindow)
    "$@"
    waitUntil isActiveInsteadOf "$before" "$title"
}
press() { xdotool key "$@"; }
enter() {
    xdotool type -- "$1"
    press Return
}
mainWindow='Tornivo 2.35*'
plainBox='kvr 2.35'

startProgram() {
    "$program" >>"$work/program.log" 2>&1 &
    pid=$!
    waitUntil isActive "$mainWindow"
}

# The right button, anywhere in the list below the middle of the screen, opens the selected tournament.
openTournament() {
    rm -f "$data/kvrdir"
    xdotool mousemove 400 400 click 3
    waitUntil test -f "$data/kvrdir"
}

exitProgram() {
    leadsTo Exit press alt+f x
    press alt+n
    waitUntil hasEnded
    wait "$pid" || fail "the program ended with status $?"
}

draw() {
    leadsTo "$plainBox" press F7 alt+d
    leadsTo "$mainWindow" press Return
}

enterResults() {
    press F3
    for table in 1 2 3 4; do
        enter "$table"
        enter "$1"
    done
}

# Leaves the PDF's text in $printed.
printStandings() {
    leadsTo 'Select Font' press F11
    leadsTo Print press Return
    leadsTo "$plainBox" press Return
    leadsTo "$mainWindow" press alt+y
    waitUntil test -f "$data/print.pdf"
    printed=$(pdftotext -layout "$data/print.pdf" - | grep -E '^ *[0-9]+ +[0-9]+ ' | tr -s ' ')
    rm "$data/print.pdf"
}

Xvfb -displayfd 3 -screen 0 800x600x24 3>"$work/display" 2>/dev/null &
waitUntil test -s "$work/display"
export DISPLAY=:$(<"$work/display")
openbox --startup "touch $work/ready" 2>/dev/null &
waitUntil test -f "$work/ready"

echo "Create"
startProgram
leadsTo 'Tournament Creation' press alt+f Down Down Return
leadsTo "$mainWindow" enter 'Spring Open'
leadsTo 'Tournament Creation' press Return
leadsTo 'Tournament Creation' enter 8
leadsTo "$mainWindow" enter 64
leadsTo Tiebreakers press alt+a
leadsTo 'Tournament creation complete' enter 2
leadsTo "$mainWindow" press Return
[ "$(contents fast.dat | head -n 1)" = '"Spring Open"' ] || fail "the settings lack the name"

echo "Enrol"
openTournament
press F2
for name in 'Ann "Ace" Lee' 'Lee, Bo' Cy Di Ed Flo Gus Hal; do
    enter "$name"
done
waitUntil isEnrolled '8,"Hal",0,0,0,"",0'
isEnrolled '1,"Ann ""Ace"" Lee",0,0,0,"",0' || fail "the first player is not stored as typed"
press alt+x

echo "Play two rounds"
draw
waitUntil roundsAre '1 0'
enterResults 20
waitUntil roundsAre '1 1'
draw
waitUntil roundsAre '2 1'
enterResults 12
waitUntil roundsAre '2 2'

echo "Show and print the standings"
press F6
printStandings
points=$(awk '{ print $(NF - 3) }' <<<"$printed" | xargs)
[ "$points" = '6 6 3 3 3 3 0 0' ] || fail "the printed standings are: $printed"
grep -qF 'Ann "Ace" Lee' <<<"$printed" || fail "a name is missing from: $printed"
exitProgram

echo "Reopen"
firstPrinted=$printed
stored=$(md5sum "$data"/*.dat)
startProgram
openTournament
printStandings
[ "$printed" = "$firstPrinted" ] || fail "the standings have become: $printed"
exitProgram
[ "$(md5sum "$data"/*.dat)" = "$stored" ] || fail "opening and closing has changed the files"
