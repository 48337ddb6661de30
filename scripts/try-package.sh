#!/bin/bash
# Installs a package of Plinkwood into a fresh Debian root as a parent would, starts it from its menu entry as a
# user, then removes it, and purges it, checking each time that the child's data stays. Run it as root; it takes a
# minute or two, and some more to make the root.
# scripts/try-package.sh ROOT PACKAGE.deb    (ROOT is made with debootstrap when it does not exist)
set -euo pipefail
root=$(realpath --canonicalize-missing "$1")
package=$(basename "$2")
[[ -d $root ]] || debootstrap bookworm "$root"

cleanup() {
    umount "$root/dev/pts" "$root/dev" "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT
mount --types proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$2" "$root/tmp/"
inside() { chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@" 2>&1; }
step() { echo "== $*"; }
data=$root/home/parent/.local/share/plinkwood

inside apt-get update -qq
inside id parent >/dev/null 2>&1 || inside useradd --create-home parent

for action in remove purge; do
    step "apt install ./$package"
    inside sh -c "cd /tmp && apt install --yes ./$package" >"$root/tmp/install.log" ||
        { cat "$root/tmp/install.log"; exit 1; }
    grep 'newly installed' "$root/tmp/install.log"
    if inside ldd /usr/games/plinkwood | grep 'not found'; then
        echo "The package does not bring all the libraries that the app needs"
        exit 1
    fi
    inside man --where 6 plinkwood || { echo "man finds no page of plinkwood in section 6"; exit 1; }
    # The tools of the trial come after the package, so that they cannot make up for a dependency that it lacks.
    inside apt-get install -qq --yes --no-install-recommends xvfb xdotool x11-utils x11-apps >/dev/null

    step "Starting the menu entry's Exec line as a user"
    inside su --login parent --shell /bin/bash <<'AS_PARENT'
set -euo pipefail
entry=$(dpkg --listfiles plinkwood | grep '^/usr/share/applications/.*\.desktop$')
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
export DISPLAY=:7 SDL_AUDIODRIVER=dummy
Xvfb $DISPLAY -screen 0 1280x800x24 -nolisten tcp 2>/dev/null &
server=$!
trap 'kill $server' EXIT
sleep 2
"${command[@]}" --verbose >start.log 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --name '^Plinkwood$' | head -n 1)
sleep 5
echo "$entry starts $(command -v "${command[0]}"), whose window has $(xprop -id "$window" WM_CLASS)"
# All of the icon is read, so that the property's printer is not cut off mid-way.
xprop -id "$window" _NET_WM_ICON | sed -n 1p
xwd -root -silent >screen.xwd
kill -TERM $app
status=0
wait $app || status=$?
echo "Asked to quit, it ended with status $status, after logging $(wc -l <start.log) lines"
AS_PARENT

    step "apt $action plinkwood"
    inside apt-get "$action" -qq --yes plinkwood >/dev/null
    [[ ! -e $root/usr/games/plinkwood && ! -e $root/usr/share/plinkwood ]] || { echo "The app is still there"; exit 1; }
    [[ -f $data/UserDetails.json ]] || { echo "The child's data is gone"; exit 1; }
    echo "The child's data stays: $(find "$data" -type f | wc -l) files in ${data#"$root"}"
done
echo "The screen as the app started: $root/home/parent/screen.xwd"
