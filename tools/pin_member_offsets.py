#!/usr/bin/env python3
"""Writes a C++ file that pins every public member named for its offset, such as wField1044.

usage: pin_member_offsets.py INCLUDE_FOLDER OUTPUT
"""
import pathlib
import re
import sys

RECORD = re.compile(r"typedef (?:struct|union) (\w+) \{([^{}]*)\} \1;")
MEMBER = re.compile(r"^(.*?)(\w+)\s*(?:\[[^;]*)?$", re.S)
# Small numbers after other words count slots: struAddress2.
NAMED_FOR_OFFSET = re.compile(r"[a-z]+(?:(?:Field|Reserved)(\d+)|(?:Address|Flags?|Text|Time)([1-9]\d{2,}))")
POINTER_TYPE = re.compile(r"typedef [^;{]*?(?:\*\s*(\w+)\s*;|\*\s*(\w+)\s*\)\s*\()")


def pins(source):
    """The names hold on 32 bits; on 64 only up to a record's first pointer."""
    widening = {first or second for first, second in POINTER_TYPE.findall(source)} | {"uintptr_t", "intptr_t"}
    records = [(name, [MEMBER.match(text.strip()).groups() for text in body.split(";")[:-1]])
               for name, body in RECORD.findall(source)]

    def widens(kind):
        return "*" in kind or not widening.isdisjoint(kind.split())

    while grown := {name for name, members in records
                    if name not in widening and any(widens(kind) for kind, _ in members)}:
        widening |= grown

    for name, members in records:
        guard = ""
        for kind, member in members:
            if widens(kind):
                guard = "sizeof(void*) != 4 || "
            if match := NAMED_FOR_OFFSET.fullmatch(member):
                yield f"static_assert({guard}offsetof({name}, {member}) == {match[1] or match[2]});\n"


def main(include_folder, output):
    headers = sorted(pathlib.Path(include_folder).rglob("*.h"))
    source = re.sub(r"/\*.*?\*/", "", "".join(header.read_text() for header in headers), flags=re.S)
    includes = "".join(f"#include <{header.relative_to(include_folder).as_posix()}>\n" for header in headers)
    pathlib.Path(output).write_text(includes + "#include <cstddef>\n" + "".join(pins(source)))


if __name__ == "__main__":
    main(*sys.argv[1:])
