#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the program from
# there: the layout a package gives, the desktop entry valid, the manual
# page clean, and the data folder found from bin.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/kroma share/kroma/patterns.bmp share/kroma/scripts share/kroma/fonts share/kroma/README.md \
         share/kroma/scripting.md share/applications/kroma.desktop share/man/man1/kroma.1 \
         share/icons/hicolor/16x16/apps/kroma.png share/icons/hicolor/256x256/apps/kroma.png; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is needed (scripts/setup.sh installs it)"
out=$(desktop-file-validate "$prefix/share/applications/kroma.desktop" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"

command -v groff >/dev/null || fail "groff is needed (scripts/setup.sh installs it)"
out=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/kroma.1" 2>&1) || fail "manual page: $out"
[ -z "$out" ] || fail "manual page: $out"
grep -qF -- '\-\-script' "$prefix/share/man/man1/kroma.1" || fail "the manual page lacks the options of --help"

# From the prefix, with no display: the shipped patterns are found (no
# message about them), and the example scripts are there.
work=$(mktemp -d -p "$prefix")
cat > "$work/check.js" <<'JS'
print('messages', app.messages().length);
print('commands', app.commands().length > 500);
JS
result=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none "$prefix/bin/kroma" --batch check.js 2>&1) ||
  fail "kroma --batch from the prefix failed: $result"
[ "$result" = $'messages 0\ncommands true' ] || fail "kroma --batch from the prefix printed: $result"
"$prefix/bin/kroma" --version | grep -q '^Kroma ' || fail "--version"
echo "install check: ok"
