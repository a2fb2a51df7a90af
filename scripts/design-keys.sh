#!/usr/bin/env bash
# Writes the designers' page of record keys from what keltool says of them:
#   design-keys.sh KELTOOL OUT          writes OUT (docs/design-keys.md)
#   design-keys.sh --check KELTOOL OUT  fails when OUT is not what it would write
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -ne 2 ]; then
  echo "usage: design-keys.sh [--check] KELTOOL OUT" >&2
  exit 2
fi
keltool=$1
out=$2

page() {
  cat <<'HEAD'
# Design record keys

Written by `scripts/design-keys.sh` from `keltool keys`; do not edit by hand
(`cmake --build build --target design-keys` writes it anew, and a test fails
when it is out of date). Each record of a design lists keys, one `Key=value`
line each. A value is read by its type: `Extent` a place or size in pixels
(held to ±16,384), `Integer`, `Boolean` (only `1` is true), `Colour`
(0x00BBGGRR), `Anchors` (the words left, top, right, bottom anywhere in it),
`Text`, the files `Picture`, `ButtonPicture` (beside the program) and `Sound`,
or `Words`, one of a fixed set (`...` is any text around a word; any other
value is none of them). The default is what the object holds before a line
sets it; a key "read at load only" is passed over when a state re-reads its
record. A key a kind does not know is a warning of `keltool check`.

To add a key, add one row to its kind's table in `veneer/objects/TB*.cpp`,
`Key<KeyType::Boolean, &TBThing::SetShown>("Shown", "1", "what it does")`
(a field, a setter of the value, or a setter of the text and the value;
`.LoadOnly()` when only the load reads it; a row whose handler does not take
its type's value does not compile); keys several kinds share go in a shared
table listed in each kind's table (`PlaceKeys.h`, `kFontKeys`), and a key of
words is typed `KeyType::Words<TEnum>` with `TWordsOf<TEnum>` beside the
enum. To add a kind, write its class `TBThing` with `static constexpr char
kKind[]` and its table `kKeys`, and give it one line in the kind table of
`veneer/objects/DesignKinds.cpp`: the loader, the states, `keltool check`,
`lint` and this page follow from there. Then write this page anew.
HEAD
  "$keltool" keys | awk -F'\t' '
    function code(text) { return text == "" ? "" : "`" text "`" }
    function words(list,   parts, n, i, joined) {
      n = split(list, parts, ", ")
      joined = ""
      for (i = 1; i <= n; ++i) joined = joined (i > 1 ? ", " : "") code(parts[i])
      return joined
    }
    NR == 1 { next }
    $1 != record {
      record = $1
      printf "\n## %s\n\n| Key | Type | Default | Words | Description |\n|---|---|---|---|---|\n", record
    }
    { printf "| `%s` | %s | %s | %s | %s |\n", $2, $3, code($4), words($5), $6 }
  '
}

if [ "$check" = 1 ]; then
  if ! diff -u "$out" <(page); then
    echo "$out is out of date: cmake --build build --target design-keys" >&2
    exit 1
  fi
else
  page >"$out"
fi
