#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a new user would:
# the desktop files pass desktop-file-validate, the command line finds the
# shipped levels, the help viewer shows its start page, and running the
# programs writes nothing into the prefix.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

for file in bin/stylewick bin/pagewick bin/stylewick-cli \
            share/applications/stylewick.desktop share/applications/pagewick.desktop \
            share/icons/hicolor/scalable/apps/stylewick.svg share/icons/hicolor/scalable/apps/pagewick.svg \
            "share/stylewick/data/css/CSS Level 3.lex" share/stylewick/help_system; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$prefix/share/applications/stylewick.desktop" "$prefix/share/applications/pagewick.desktop" \
  || fail "desktop-file-validate refused a desktop file"
grep -qx 'Exec=stylewick %F' "$prefix/share/applications/stylewick.desktop" || fail "stylewick.desktop: Exec"
grep -qx 'MimeType=text/css;' "$prefix/share/applications/stylewick.desktop" || fail "stylewick.desktop: MimeType"

listing() { find "$prefix" -printf '%P %s %T@\n' | sort; }
listing >"$work/before"

# A new user: empty config folder, own home and runtime folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime" STYLEWICK_CONFIG_DIR="$work/config"
mkdir -p "$HOME" "$STYLEWICK_CONFIG_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

"$prefix/bin/stylewick-cli" specs >"$work/specs.txt" || fail "stylewick-cli specs failed"
for level in "CSS Level 1" "CSS Level 2" "CSS Level 3"; do
  grep -q "^$level: " "$work/specs.txt" || { cat "$work/specs.txt" >&2; fail "stylewick-cli specs lacks $level"; }
done

unset QT_QPA_PLATFORM  # the real display, not the offscreen one
timeout 120 xvfb-run -a -s "-screen 0 1280x900x24 -noreset" \
  "$prefix/bin/pagewick" --screenshot "$work/pagewick.png" >"$work/pagewick.log" 2>&1 \
  || { cat "$work/pagewick.log" >&2; fail "pagewick --screenshot failed"; }
# A page with text and pictures; an empty window compresses to a few kB.
size=$(stat -c %s "$work/pagewick.png")
[ "$size" -gt 30000 ] || fail "the start page's picture is nearly empty ($size bytes)"

listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "running the programs wrote into the prefix"
echo "install_test: passed"
