#!/usr/bin/env python3
"""Lists the exports of the public headers whose comment lacks what every export's comment must say.

usage: check_header_comments.py [--arguments] [INCLUDE_DIR]   (exits 1 when it lists any)

What can be told from the text alone, counting what the header's opening comment and the heading of the
export's group say for all of them:
- a /** */ comment stands right before the declaration;
- a result other than ZAFO_BOOL or void is described (ZAFO_BOOL is described once, at its type);
- a callback argument's thread is told, in the comment or at the callback's type.
With --arguments, as the test runs it, it also lists the arguments that the comment doesn't name, unless
they are records, callbacks or handles told of at their types, or the comment refers to another export whose
arguments it shares ("As ZAFO_DVR_..."). Naming an argument is not yet saying what it is, so a reader still
decides that, and whether the errors of its own are all there.
"""
import pathlib
import re
import sys

# Arguments whose meaning is the same in every call, and said once in the guides and at the types.
WELL_KNOWN = {"lUserID", "lHandle", "lChannel", "pUser", "pUserData"}
# A comment that begins so shares the arguments, result and errors of the export it names, or of the one
# before it.
DELEGATES = re.compile(r"^/\*\*\s*(The same|As |Like |Likewise|ZAFO_(DVR|VCA|VPD)_\w+ (for|with|in|of|on|by|without|but|that|to)\b)|"
                       r"\b(As|as|The same as|the same as|Like|like|those of|that of)\b[^.]*\bZAFO_(DVR|VCA|VPD)_\w+")
RESULT_WORDS = re.compile(r"[Rr]eturn|[Gg]ives|-1|result|[Tt]he (handle|count|number|size|length)|"
                          r"\bor -1\b|ZAFO_INVALID_HANDLE|Reserved", re.S)
THREAD_WORDS = re.compile(r"thread|caller's own|on the caller|synchronous|before (this call|it) returns", re.I)

DECLARATION = re.compile(r"ZAFO_API\s+(?P<result>[\w\s\*]+?)\s*ZAFO_CALL\s+(?P<name>\w+)\s*\((?P<args>[^;]*?)\)\s*;",
                         re.S)
SECTION = re.compile(r"^/\*(?!\*).*?\*/", re.S | re.M)
CALLBACK_TYPE = re.compile(r"typedef\s+[\w\s\*]+\(\s*ZAFO_CALL\s*\*\s*(?P<name>\w+)\)")


def comment_before(text, position):
    """The /** */ comment that ends right before position, with only blanks between, or None."""
    head = text[:position].rstrip()
    if not head.endswith("*/"):
        return None
    start = head.rfind("/*")
    if start < 0 or head[start:start + 3] != "/**":
        return None
    return head[start:]


def callback_threads(texts):
    """Callback type name -> whether its own comment tells the thread."""
    known = {}
    for text in texts:
        told, previous_end = False, -1
        for match in CALLBACK_TYPE.finditer(text):
            comment = comment_before(text, match.start())
            # A typedef right after another, with no comment of its own, is one of that comment's group.
            if comment is None and previous_end >= 0 and not text[previous_end:match.start()].strip():
                pass
            else:
                told = bool(THREAD_WORDS.search(comment or ""))
            known[match.group("name")] = told
            previous_end = text.index(";", match.end()) + 1
    return known


def arguments(args):
    result = []
    for arg in args.split(","):
        # An array's size is no name of its own: char sName[ZAFO_NAME_SIZE] is sName.
        arg = re.sub(r"\[[^\]]*\]", "", arg).strip()
        if not arg or arg == "void":
            continue
        name = re.findall(r"\w+", arg)[-1]
        type_words = re.findall(r"\w+", arg)[:-1]
        result.append((name, type_words))
    return result


def check(include_dir, with_arguments):
    files = sorted(pathlib.Path(include_dir).rglob("*.h"))
    texts = {path: path.read_text() for path in files}
    threads = callback_threads(texts.values())
    findings = []
    for path, text in texts.items():
        # What a header's opening comment says holds for each of its exports.
        opening = re.match(r"\s*/\*.*?\*/", text, re.S)
        preamble = opening.group(0) if opening else ""
        for match in DECLARATION.finditer(text):
            # So does the heading of the group the export is in: the last plain /* */ comment at a line's start.
            headings = SECTION.findall(text, opening.end() if opening else 0, match.start())
            preamble_here = preamble + (headings[-1] if headings else "")
            name = match.group("name")
            where = f"{path.relative_to(include_dir)}: {name}"
            comment = comment_before(text, match.start())
            if comment is None:
                findings.append(f"{where}: no /** */ comment")
                continue
            delegates = bool(DELEGATES.search(comment))
            result = " ".join(match.group("result").split())
            if result not in ("ZAFO_BOOL", "void") and not delegates and not RESULT_WORDS.search(comment + preamble_here):
                findings.append(f"{where}: says nothing of its result ({result})")
            for arg, type_words in arguments(match.group("args")):
                callback = next((word for word in type_words if word in threads), None)
                if callback and not threads[callback] and not THREAD_WORDS.search(comment + preamble_here):
                    findings.append(f"{where}: says not on which thread {arg} runs")
                # A record, a callback or a handle is told of at its type or its family.
                typed = any(word.startswith("ZAFO_") for word in type_words) or arg.endswith("Handle")
                if arg in WELL_KNOWN or typed or delegates or re.search(rf"\b{arg}\b", comment + preamble_here):
                    continue
                if with_arguments:
                    findings.append(f"{where}: does not name {arg}")
    return findings


def main():
    args = sys.argv[1:]
    with_arguments = "--arguments" in args
    args = [arg for arg in args if arg != "--arguments"]
    include_dir = pathlib.Path(args[0] if args else
                               pathlib.Path(__file__).resolve().parent.parent / "include" / "quorvex")
    findings = check(include_dir, with_arguments)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
