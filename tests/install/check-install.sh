#!/bin/bash
# Installs a build into a folder of its own, checks what the desktop reads there, and starts the app as its menu
# entry does, on an X server of its own.
# check-install.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1 id=$2

scratch=$(mktemp -d)
server='' app=''
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    [[ -z $server ]] || kill "$server"
    rm -rf "$scratch"
}
trap cleanup EXIT
prefix=$scratch/prefix
fail() {
    echo "$*" >&2
    exit 1
}
# within SECONDS COMMAND...: whether the command succeeds before that many seconds are up.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry"
appstreamcli validate-tree --no-net "$prefix"
[[ -f $prefix/share/metainfo/$id.metainfo.xml ]] || fail "The metainfo is not named after the app"
grep --quiet '^Format: .*copyright-format/1.0/' "$prefix/share/doc/plinkwood/copyright" ||
    fail "The tree carries no notices of the works that it is made from"

# Releases are listed newest first.
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml" | head -n 1)
[[ $("$prefix/bin/plinkwood" --version) == "Plinkwood $release" ]] ||
    fail "The newest release in the metainfo, $release, is not the app's version"

key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Icon) == "$id" ]] || fail "The entry names the icon $(key Icon)"
# The width and the height are the first two numbers of a PNG file's header, after 16 bytes.
for side in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${side}x$side/apps/$id.png
    [[ -f $icon ]] || fail "There is no icon of $side pixels"
    read -r width height < <(od --skip-bytes 16 --read-bytes 8 --format u1 --address-radix n "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [[ $width == "$side" && $height == "$side" ]] || fail "The icon of $side pixels is $width x $height"
done

# Without a display the app says so in one line that names what is missing or does not answer, and still helps.
nowhere() { env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$@" 2>&1 || true; }
said=$(nowhere "$prefix/bin/plinkwood")
[[ $said == *'neither DISPLAY nor WAYLAND_DISPLAY is set' && $said != *$'\n'* ]] || fail "Without a display: $said"
said=$(nowhere DISPLAY=:1023 "$prefix/bin/plinkwood")
[[ $said == *'":1023" (DISPLAY) cannot be reached' && $said != *$'\n'* ]] || fail "With a display that is not there: $said"
for option in --help --version; do
    nowhere "$prefix/bin/plinkwood" "$option" | grep --quiet Plinkwood || fail "$option needs a display"
done

# The manual page lists the options that the help lists, each with the same name of its value.
terms() { sed -E -e 's/^( *-[^ ]*,) /\1/' -n -e "s/^ {$1}(-[^ ]*( [A-Z][A-Za-z]*)?)( {2,}.*)?$/\1/p" | sort; }
page=$prefix/share/man/man6/plinkwood.6.gz
[[ -f $page ]] || fail "There is no manual page in section 6"
in_help=$("$prefix/bin/plinkwood" --help | terms 2)
in_page=$(MANWIDTH=80 man --local-file "$page" | sed -n '/^OPTIONS$/,/^[A-Z]/p' | terms 7)
[[ $in_help && $in_page == "$in_help" ]] ||
    fail "The manual page lists other options than the help:"$'\n'"$(diff <(echo "$in_help") <(echo "$in_page"))"

# The server writes the number of its display once it takes connections.
mkfifo "$scratch/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/ready" &
server=$!
read -r -t 20 display <"$scratch/ready" || fail "Xvfb did not start"

export DISPLAY=:$display HOME=$scratch/home SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
mkdir "$HOME"
read -r -a command <<<"$(key Exec)"
PATH=$prefix/bin:$PATH "${command[@]}" &
app=$!
window=$(timeout 60 xdotool search --sync --name '^Plinkwood$' | head -n 1) || fail "No window appeared"
hasIcon() { xprop -id "$window" _NET_WM_ICON | grep --quiet 'Icon (128 x 128)'; }
# The icon comes a moment after the window.
within 5 hasIcon || fail "The window has no icon"
# Starting up, it writes the child's first records.
data=$HOME/.local/share/plinkwood
within 60 test -f "$data/UserDetails.json" || fail "The app kept no data in $data"

# A second copy from the menu, whose errors reach no terminal, says why it stops in a box of its own, which needs none
# of the X server's fonts. Its OK button ends it.
PATH=$prefix/bin:$PATH "${command[@]}" 2>"$scratch/second.log" &
second=$!
box() { xdotool search --name '^Plinkwood$' | grep --invert-match --line-regexp --fixed-strings "$window"; }
within 30 box >/dev/null || fail "A second copy shows no box"
# A click that comes before the box is up on the screen is lost, so it is tried again until the box ends.
endsAtOk() {
    local target
    target=$(box | head -n 1) && xdotool mousemove --window "$target" 496 188 click 1
    timeout 1 tail --pid "$second" --follow /dev/null
}
within 20 endsAtOk || fail "The box does not end at its OK button"
status=0
wait "$second" || status=$?
((status == 1)) || fail "A second copy ends with status $status"
grep --quiet 'already using the data folder' "$scratch/second.log" || fail "A second copy says: $(cat "$scratch/second.log")"
# SDL turns the signal into a request to quit, as closing the window does.
kill -TERM "$app"
wait "$app" || fail "The app did not end well"
app=''
