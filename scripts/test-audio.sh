#!/usr/bin/env bash
# Starts a PulseAudio server with one silent output for the sound tests, if
# none is answering yet, and prints the PULSE_SERVER address to use.
set -euo pipefail
dir=/tmp/veneer-pulse
address="unix:$dir/native"
if PULSE_SERVER=$address pactl info >/dev/null 2>&1; then echo "$address"; exit 0; fi
mkdir -p "$dir"
chmod 777 "$dir"
# A server that was killed leaves its socket (and, run as root, its pid file).
rm -f "$dir/native"
[ "$(id -u)" -eq 0 ] && rm -f /var/run/pulse/pid
modules=(--load="module-null-sink sink_name=silent"
         --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native")
if [ "$(id -u)" -eq 0 ]; then
  # root runs it as the system server, which drops to the pulse user.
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
