#!/usr/bin/env bash
# Runs each fuzz target over its whole committed corpus, then for a fixed
# time on new inputs. A crash, a sanitizer report, a slow input or running
# out of memory fails. Needs the tree that scripts/sanitize.sh configures
# (the "sanitize" preset); the targets are brought up to date first.
#
# FUZZ_SECONDS (60 by default) is the time of each of the reader, image and
# installer targets; the hooks and placement targets, narrower, get a third
# of it each, so that a run takes about as long as before they came.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-sanitize"
seconds=${FUZZ_SECONDS:-60}
(cd "$top" && cmake --build --preset fuzz -j"$(nproc)")
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Inputs that fail are kept here; new inputs go to a scratch corpus.
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in design image install hooks place; do
  target="$build/tests/fuzz/fuzz_$name"
  corpus="$top/tests/fuzz/corpus/$name"
  time=$seconds
  # (never 0, which libFuzzer reads as no limit)
  case $name in hooks | place) time=$((seconds >= 3 ? seconds / 3 : 1)) ;; esac
  # The image seeds include large and progressive files of about 200 KB.
  max_len=65536
  [ "$name" = image ] && max_len=262144
  options=(-timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -artifact_prefix="$artifacts/")
  # The placement target takes the words of design files and its own.
  case $name in
    hooks) ;;
    place) cat "$top/tests/fuzz/design.dict" "$top/tests/fuzz/place.dict" >"$work/place.dict"
      options+=(-dict="$work/place.dict") ;;
    *) options+=(-dict="$top/tests/fuzz/$name.dict") ;;
  esac
  echo "fuzz_$name: the corpus" >&2
  "$target" "${options[@]}" -runs=0 "$corpus"
  # The committed corpus is read, never written.
  mkdir -p "$work/$name"
  echo "fuzz_$name: ${time} s" >&2
  "$target" "${options[@]}" -max_total_time="$time" -print_final_stats=1 \
    "$work/$name" "$corpus"
done
