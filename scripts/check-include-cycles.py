#!/usr/bin/env python3
"""Fails when the units under src/ (a header and its .cpp) include each other in a loop.

A unit is a path without its extension; unit A depends on unit B when A's header or source
includes B's header. Every loop is printed, as the units that form it.
"""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units():
    graph = {}
    for path in SRC.rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = str(path.relative_to(SRC).with_suffix(""))
        needs = graph.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = str(pathlib.Path(name).with_suffix(""))
            if target != unit and (SRC / name).exists():
                needs.add(target)
    return graph


def loops(graph):
    """Tarjan's strongly connected components with more than one unit."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph.get(unit, ())):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main():
    found = loops(units())
    for component in found:
        print("include loop: " + " <-> ".join(component))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
