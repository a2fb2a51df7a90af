#!/usr/bin/env python3
"""Refuses the includes that the layer graph does not allow, and tests that
link a higher layer than what they test needs.

Each folder under veneer/ is a layer; a file includes the program's headers
by their layer ("objects/TBLabel.h") and only from the layers its own may
use. A test links the lowest library that holds everything it includes,
directly or through the tests' support headers; a test that shows pages in
its own process may link the engine in instead (veneerbrowser).

    python3 scripts/layer-check.py [source folder]
"""
import os
import re
import sys

USES = {
    "base": {"base"},
    "skin": {"base", "skin"},
    "web": {"base", "web"},
    "engine": {"base", "web", "engine"},
    "objects": {"base", "skin", "web", "objects"},
    "design": {"base", "skin", "web", "objects", "design"},
    "shell": {"base", "skin", "web", "objects", "design", "shell"},
}
# The libraries tests link, by what they hold; the installer's copy of the
# base layer stands for it.
LIBRARIES = {"veneer" + layer: uses for layer, uses in USES.items()}
LIBRARIES["veneerbasealone"] = USES["base"]
LIBRARIES["veneerbrowser"] = set(USES)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
MAX_DEPTH = 16  # support headers include each other only a few deep


def includes(path):
    with open(path, encoding="utf-8") as f:
        return INCLUDE.findall(f.read())


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(__file__), ".."))
    source = os.path.join(top, "veneer")
    headers = {name: layer for layer in USES for name in os.listdir(os.path.join(source, layer))}
    faults = []
    for layer in USES:
        folder = os.path.join(source, layer)
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".h", ".cpp")):
                continue
            for included in includes(os.path.join(folder, name)):
                if included in headers:
                    faults.append(f"veneer/{layer}/{name}: include \"{included}\" as "
                                  f"\"{headers[included]}/{included}\"")
                    continue
                other = included.split("/")[0]
                if other in USES and other not in USES[layer]:
                    faults.append(f"veneer/{layer}/{name}: {layer} may not include {included}")

    tests = os.path.join(top, "tests")
    support = os.path.join(tests, "support")

    def layers_of(path, depth=0):
        found = set()
        for included in includes(path):
            other = included.split("/")[0]
            if other in USES and "/" in included:
                found.add(other)
            elif depth < MAX_DEPTH and os.path.exists(os.path.join(support, included)):
                found |= layers_of(os.path.join(support, included), depth + 1)
        return found

    with open(os.path.join(tests, "CMakeLists.txt"), encoding="utf-8") as f:
        declared = re.findall(r"veneer_test\((\w+) (\w+) (\w+)\)", f.read())
    for name, kind, library in declared:
        needed = layers_of(os.path.join(tests, kind, name + ".cpp"))
        fitting = [lib for lib, holds in LIBRARIES.items() if needed <= holds]
        lowest = min(fitting, key=lambda lib: len(LIBRARIES[lib]))
        allowed = {lowest} | ({"veneerbrowser"} if kind == "integration" else set())
        if library not in allowed:
            faults.append(f"tests/{kind}/{name}.cpp: links {library}; what it includes "
                          f"({', '.join(sorted(needed)) or 'nothing of the program'}) "
                          f"is all in {lowest}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
