#!/usr/bin/env bash
# The first day, on the real program under a virtual display with real keys:
# open two stylesheets (one with CR LF ends), type, press Tab, save, close a
# tab with Ctrl+W, save the other, quit with Ctrl+Q. Then the files' bytes and
# the exit status are checked.
# Usage: first_day_smoke.sh PATH/TO/stylewick
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export STYLEWICK_CONFIG_DIR="$work/config"
unset QT_QPA_PLATFORM  # the real display, not the offscreen one
printf 'a {\r\n  color: red;\r\n}\r\n' >"$work/one.css"
printf 'b {\n  margin: 0;\n}\n' >"$work/two.css"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
program=$1 work=$2
# xvfb-run can hand over before its server takes connections: wait for it.
# The server runs with -noreset, or the probe leaving as its last client
# would reset it just as the program connects.
for _ in $(seq 1 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.2
done
"$program" "$work/one.css" "$work/two.css" >"$work/program.log" 2>&1 &
pid=$!
fail() { echo "first_day_smoke: $*" >&2; kill "$pid" 2>/dev/null || true; cat "$work/program.log" >&2; exit 1; }
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
text() { xdotool type --delay 60 "$1"; sleep 0.4; }

# The window shows the last file named once both are open.
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --onlyvisible --name 'two\.css' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
  sleep 0.2
done
[ -n "$window" ] || fail "no window showed two.css"
xdotool windowfocus --sync "$window"
sleep 1

# two.css: a new line after "  margin: 0;", Tab, a declaration, save.
keys ctrl+Home Down End Return Tab
text 'padding:1px;'
keys ctrl+s
# Close it; one.css (CR LF) is shown.
keys ctrl+w
keys ctrl+End
text '/* done */'
keys Return ctrl+s
keys ctrl+q

for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$pid" || fail "the program exited with status $?"
SESSION

timeout 150 xvfb-run -a -s "-screen 0 1280x900x24 -noreset" bash "$work/session.sh" "$program" "$work"

expect() {  # file, expected bytes (printf format)
  local want
  want=$(printf "$2" | od -c)
  if [ "$(od -c <"$1")" != "$want" ]; then
    echo "first_day_smoke: $(basename "$1") has other bytes than expected:" >&2
    od -c <"$1" >&2
    exit 1
  fi
}
two=$(cat "$work/two.css")
if ! grep -Eq '^ {3,}padding:1px;$' <<<"$two" || grep -q $'\t' "$work/two.css"; then
  echo "first_day_smoke: two.css did not get an indented declaration:" >&2
  od -c <"$work/two.css" >&2
  exit 1
fi
expect "$work/one.css" 'a {\r\n  color: red;\r\n}\r\n/* done */\r\n'
echo "first_day_smoke: 1 passed, 0 failed"
