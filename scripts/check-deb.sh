#!/usr/bin/env bash
# Installs Kroma's Debian package into a fresh Debian 12 root (made once
# with debootstrap, minimal) and runs `kroma --batch` there with a script
# that draws and saves an image: the package brings everything it needs.
#   scripts/check-deb.sh [PACKAGE.deb]     (default: the newest in build/)
# Needs root (debootstrap, chroot) and the Debian mirror.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls -t build/kroma_*.deb 2>/dev/null | head -1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run make package first" >&2; exit 1; }
scripts/setup.sh debootstrap
root=${DEB_ROOT:-/tmp/kroma-debian12-root}
mirror=${DEB_MIRROR:-http://deb.debian.org/debian}
if [ ! -x "$root/usr/bin/apt-get" ]; then
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

mount -t proc proc "$root/proc"
trap 'umount "$root/proc" || true' EXIT
cp "$deb" "$root/tmp/kroma.deb"
chroot "$root" apt-get update -q
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/kroma.deb
cat > "$root/tmp/check.js" <<'JS'
app.newImage(64, 48);
gfx.PenColor = '#FF0000';
gfx.BrushColor = '#0000FF';
gfx.Rectangle(8, 8, 40, 30);
gfx.Text(2, 34, 'Kroma');
app.save('/tmp/check.png');
print('drawn', app.pixel(20, 20), app.messages().length, app.commands().length);
JS
out=$(chroot "$root" env -u DISPLAY -u WAYLAND_DISPLAY HOME=/tmp kroma --batch /tmp/check.js)
echo "$out"
case "$out" in "drawn #0000FF 0 "*) ;; *) echo "unexpected output: $out" >&2; exit 1 ;; esac
[ -s "$root/tmp/check.png" ] || { echo "no image was saved" >&2; exit 1; }
chroot "$root" kroma --version
chroot "$root" dpkg -L kroma | grep -E 'bin/kroma$|kroma.desktop$|256x256/apps/kroma.png$|man1/kroma.1'
echo "package check: ok"
