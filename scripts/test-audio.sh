#!/usr/bin/env bash
# Starts a PulseAudio server with one silent output for the sound tests, if
# none is answering yet, and prints the PULSE_SERVER address to use.
#
# The server's socket lives in a folder that only its owner can enter: the
# user's runtime folder, else a folder of the user's own in /tmp. Root runs
# the system server, which drops to the pulse user: its folder, in /run where
# no one else can make names, belongs to that user (root enters any folder).
set -euo pipefail
uid=$(id -u)
if [ "$uid" -eq 0 ]; then
  dir=/run/veneer-pulse
elif [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ]; then
  dir=$XDG_RUNTIME_DIR/veneer-pulse
else
  dir=/tmp/veneer-pulse-$uid
fi
address="unix:$dir/native"
if PULSE_SERVER=$address pactl info >/dev/null 2>&1; then echo "$address"; exit 0; fi
mkdir -p -m 700 "$dir"
# A folder that someone else made, or a link in its place, is not used
# (only root makes names in /run).
if [ "$uid" -ne 0 ] && { [ -L "$dir" ] || [ ! -O "$dir" ]; }; then
  echo "test-audio: $dir is not a folder of $(id -un)" >&2
  exit 1
fi
chmod 700 "$dir"
[ "$uid" -eq 0 ] && chown pulse:pulse "$dir"
# A server that was killed leaves its socket.
rm -f "$dir/native"
# No pid file: servers of other users or folders may be running beside it.
modules=(--use-pid-file=no --load="module-null-sink sink_name=silent"
         --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native")
if [ "$uid" -eq 0 ]; then
  pulseaudio --system --daemonize -n --disallow-exit --exit-idle-time=-1 "${modules[@]}" 2>/dev/null
else
  pulseaudio --daemonize -n --exit-idle-time=-1 "${modules[@]}" 2>/dev/null
fi
for _ in 1 2 3 4 5 6 7 8 9 10; do
  if PULSE_SERVER=$address pactl info >/dev/null 2>&1; then echo "$address"; exit 0; fi
  sleep 0.3
done
echo "test-audio: no PulseAudio server could be started" >&2
exit 1
