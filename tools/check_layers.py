#!/usr/bin/env python3
"""Fails when an include of src/ points up a layer or closes a circle between folders.

Only quoted includes count. Each file belongs to a folder (see folder_of), and each folder to the first
layer below that names it. A folder may include its own layer's folders and those of any layer below it,
as long as no circle forms between folders. A circle needs an include up or one between two folders of a layer,
so those are the ones named.
"""

import fnmatch
import os
import re
import sys
from collections import defaultdict

# Top first. A pattern ending in '/*' names each folder beneath it.
LAYERS = (
    ("export", "export/source"),
    ("module/*",),
    ("base/upload", "base/wire"),
    ("base/session",),
    ("base/usercontrol",),
    ("base/protocol",),
    ("base/wave", "base/codec", "base/companion"),
    ("base/globalcontrol",),
    ("base/baseengine",),
    ("base/sdklog",),
    ("base/error",),
    ("jorm/crypto",),
    ("jorm",),
    ("jorm/bytes",),
    ("layout",),  # pins the public records, so it includes only the public headers
)

# Folders whose own subfolders are separate folders; elsewhere a subfolder belongs to its parent.
DEEPER = ("module/config",)
PLATFORM_FOLDERS = ("posix", "win32")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inc")


def folder_of(path):
    """The folder a file under src/ belongs to, e.g. 'base/protocol' or 'module/config/network'."""
    parts = [part for part in path.split("/")[:-1] if part not in PLATFORM_FOLDERS]
    depth = 2
    for deeper in DEEPER:
        if "/".join(parts).startswith(deeper + "/"):
            depth = deeper.count("/") + 2
    return "/".join(parts[:depth])


def layer_of(folder):
    for rank, patterns in enumerate(LAYERS):
        if any(fnmatch.fnmatchcase(folder, pattern) for pattern in patterns):
            return rank
    return None


def resolve(source_root, including, target):
    """The path of an included file under src/, or None for one outside it."""
    for candidate in (target, os.path.join(os.path.dirname(including), target)):
        candidate = os.path.normpath(candidate)
        if not candidate.startswith("..") and os.path.isfile(os.path.join(source_root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def read_includes(source_root):
    """Each include between two folders: (file, line, from folder, to folder)."""
    found = []
    for directory, _, names in os.walk(source_root):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(directory, name)
            path = os.path.relpath(full, source_root).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as source:
                for number, text in enumerate(source, 1):
                    match = INCLUDE.match(text)
                    target = match and resolve(source_root, path, match.group(1))
                    if target and folder_of(path) != folder_of(target):
                        found.append((path, number, folder_of(path), folder_of(target)))
    return found


def circles(edges):
    """The sets of folders that reach each other (Tarjan's strongly connected components)."""
    graph = defaultdict(set)
    for source, target in edges:
        graph[source].add(target)
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph[node]):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = set()
            while not component or node not in component:
                component.add(stack.pop())
            on_stack.difference_update(component)
            if len(component) > 1:
                result.append(component)

    sys.setrecursionlimit(max(1000, 4 * len(graph)))
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def violations(includes):
    problems = []
    for path, number, source, target in includes:
        for folder in (source, target):
            if layer_of(folder) is None:
                problems.append(f"src/{path}:{number}: {folder} has no layer in {os.path.basename(__file__)}")
        if None not in (layer_of(source), layer_of(target)) and layer_of(target) < layer_of(source):
            problems.append(f"src/{path}:{number}: {source} includes {target}, which is a layer above it")
    component_of = {}
    for component in circles({(source, target) for _, _, source, target in includes}):
        for folder in component:
            component_of[folder] = frozenset(component)
    for path, number, source, target in includes:
        if source in component_of and target in component_of[source] and layer_of(source) == layer_of(target):
            others = ", ".join(sorted(component_of[source]))
            problems.append(f"src/{path}:{number}: {source} includes {target}, closing a circle of {others}")
    return sorted(set(problems))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    problems = violations(read_includes(os.path.normpath(root)))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
