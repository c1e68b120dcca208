# Sourced by the screenshot scripts: starts a private Xvfb display and waits
# until it accepts clients. Sets xvfb_display (":N") and xvfb_pid; fails the
# script with Xvfb's own messages when the server does not come up.
#   start_private_xvfb 1280x800x24 "$work_dir"
start_private_xvfb() {
  local screen=$1 dir=$2 _
  # -displayfd: Xvfb picks a free display itself and writes its number once
  # it is ready for clients.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/xvfb-display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    if [ -s "$dir/xvfb-display" ]; then
      xvfb_display=":$(tr -d '[:space:]' <"$dir/xvfb-display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$(basename "$0"): Xvfb did not come up; its output:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
}
