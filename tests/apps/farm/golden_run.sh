#!/usr/bin/env bash
# The real client against the development server: headless, a fixed step of
# 16 ms for 300 frames, a fixed seed, from a fresh data folder. Its log, with what changes
# from run to run (ports, the new player's id, folders, load times) replaced by
# names, must equal the golden log; the differing lines are shown otherwise.
# The push channel runs beside the loading chain, so its lines (and the windows
# its messages open) are compared as a stream of their own, after the others;
# so are the submarine and forest events' files, which their HUD entries fetch
# alongside.
# Reports of missing sounds come last, as a sorted set (see below). The
# camera's opening flight waits on the server's window queue, in real time:
# a slow (sanitized) client's 300 frames may end before it, so its line is
# left out.
# FARM_UPDATE_GOLDEN=1 writes the golden log instead.
#
#   golden_run.sh FARM DEVSERVER SAMPLE_DATA GOLDEN_LOG
set -euo pipefail
farm=$1 devserver=$2 sample=$3 golden=$4

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$sample/." "$work/data"
"$devserver" --port 0 --data "$work/data" --welcome-push on >"$work/devserver.out" 2>"$work/devserver.log" &
server=$!
port=""
for _ in $(seq 1 1000); do
  port=$(sed -n 's/^devserver listening http=\([0-9]*\).*/\1/p' "$work/devserver.out")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/devserver.log" >&2; exit 1; }
  sleep 0.01
done
[ -n "$port" ] || { echo "golden run: the development server did not start" >&2; exit 1; }

status=0
"$farm" --server "http://127.0.0.1:$port/" --data-dir "$work/client" --headless --frames 300 --fixed-step 16 --seed 1 \
  >"$work/farm.out" 2>"$work/farm.log" || status=$?

sed -e "s|$work|WORK|g" \
    -e 's|127\.0\.0\.1:[0-9]*|127.0.0.1:PORT|g' \
    -e 's|ch:[0-9]*:|ch:UID:|g' \
    -e 's|LoadTime: [0-9.]*|LoadTime: SECONDS|' \
    -e 's|map by [0-9.]* seconds|map by SECONDS seconds|' \
    -e '/^$/d' \
    -e '/\[MapHome\] The camera opens on /d' \
    "$work/farm.log" |
  awk '
    held != "" { if ($0 ~ /^Check that the sound file/) { print "sound\t" held " " $0; held = ""; next }
                 print "sound\t" held; held = "" }
    /\[warning\] Can.t load sound\// { held = $0; next }
    # Tutorials preload their portraits on the loader threads; whether a missing
    # one is reported within the frames of the run depends on the load.
    /\[warning\] Asset not found: img\/dialog_perses\// { next }
    { print ($0 ~ /\[(OnConnect|OnDisconnect|OnDataReceive|SocketController|winOpen)\]/ ? "push" : ($0 ~ /[Ss]ubmarine|forest_settings\.json|ForestEventController/ ? "event" : "main")) "\t" $0 }
    END { if (held != "") print "sound\t" held }' |
  sort -s -t "$(printf '\t')" -k1,1 >"$work/farm.sorted.log"
# Sounds load on the asset loader's threads, so when a missing one is reported
# depends on the machine's load: those reports are compared as a sorted set.
{ grep -v '^sound' "$work/farm.sorted.log" || true; grep '^sound' "$work/farm.sorted.log" | sort || true; } >"$work/farm.normalised.log"
echo "exit status $status" >>"$work/farm.normalised.log"

if [ "${FARM_UPDATE_GOLDEN:-}" = "1" ]; then
  cp "$work/farm.normalised.log" "$golden"
  echo "golden run: wrote $golden"
  exit 0
fi
if ! diff -u "$golden" "$work/farm.normalised.log"; then
  echo "golden run: the client's log differs from $golden (- golden, + this run)" >&2
  echo "golden run: the development server's log:" >&2
  tail -20 "$work/devserver.log" >&2
  exit 1
fi
