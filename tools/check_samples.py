#!/usr/bin/env python3
"""Compiles every C sample of docs/ and runs it, and each program of examples/, against the simulated device.

usage: check_samples.py BUILD_DIR   (exits 1 when a sample fails)

BUILD_DIR holds the built library, quorvex-sim and the example programs. A ```c block of a guide is the body
of a function that has `user`, a logged-in user ID, and `device`, its ZAFO_DVR_DEVICE_INFO. A block that begins
with `static` is file-scope code for the blocks after it in the same file. A sample fails when it doesn't
compile, exits with another status than 0, or writes to the standard error. The README's program is built by
the build itself, as example_readme, and runs like the examples. The C++ blocks of the pages for contributors sketch code
inside the library, and are not compiled.
"""
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FENCE = re.compile(r"^```c\n(.*?)^```", re.S | re.M)
PATIENCE_SECONDS = 120
# Those that need more than the simulator, by file, and why.
COMPILE_ONLY = {
    "docs/errors.md": "it fails on purpose, to show the error",
    "docs/guides/talk.md": "it needs the intercom library or a sound device",
}
CFLAGS = ["-std=c99", "-pedantic-errors", "-Wall", "-Wno-unused-parameter", "-Werror"]

PRELUDE = """#define _POSIX_C_SOURCE 200809L
#include <quorvex/quorvex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
"""

HARNESS = """
static void Sample(int32_t user, ZAFO_DVR_DEVICE_INFO device) {{
#line {line} "{source}"
{body}
}}

int main(int argc, char** argv) {{
    ZAFO_DVR_DEVICE_INFO device;
    if (argc != 4 || !ZAFO_DVR_Init()) return 2;
    const int32_t user = ZAFO_DVR_Login_V30(argv[1], (uint16_t)atoi(argv[2]), argv[3],
                                            getenv("QUORVEX_PASSWORD"), &device);
    if (user == ZAFO_INVALID_HANDLE) {{
        fprintf(stderr, "No login: %s\\n", ZAFO_DVR_GetErrorMsg(NULL));
        return 1;
    }}
    Sample(user, device);
    const uint32_t error = ZAFO_DVR_GetLastError();
    if (error != ZAFO_ERR_NONE) fprintf(stderr, "The last call failed: %s\\n", ZAFO_DVR_GetErrorMsg(NULL));
    ZAFO_DVR_Logout_V30(user);
    ZAFO_DVR_Cleanup();
    return error == ZAFO_ERR_NONE ? 0 : 1;
}}
"""

# The programs of examples/ and their arguments after ADDRESS PORT USER. Enter is pressed at once.
EXAMPLES = [
    ("login", []),
    ("configure", ["239.0.0.1"]),
    ("live_view", ["1", "live.rec"]),
    ("alarms", []),
    ("download", ["ch01_00", "download.rec"]),
    ("upgrade", ["firmware.bin"]),
    ("talk", []),
    ("tour", []),
    ("search", ["1", "2024-01-01", "255"]),
    ("log_search", ["2024-01-01"]),
    ("playback", ["ch01_00"]),
    ("async_login", []),
    ("ptz", ["1", "21"]),
    ("ability", []),
]


class Failure(Exception):
    pass


def fragments(path):
    """Yields (line, file-scope code, body) for each block that is a function body."""
    text = path.read_text()
    scope = ""
    for match in FENCE.finditer(text):
        code = match.group(1)
        if code.lstrip().startswith("static"):
            scope += code
            continue
        yield text.count("\n", 0, match.start(1)) + 1, scope, code


def compile_sample(source, line, scope, body, build, output):
    program = output.with_suffix(".c")
    program.write_text(PRELUDE + scope + HARNESS.format(line=line, source=source, body=body))
    compiler = os.environ.get("CC", "cc")
    command = [compiler, *CFLAGS, f"-I{ROOT / 'include'}", f"-I{build / 'include'}", str(program), "-o", str(output),
               f"-L{build}", "-lQuorvex", f"-Wl,-rpath,{build}"]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(result.stderr)


def run(command, folder, environment, stdin=subprocess.DEVNULL):
    try:
        result = subprocess.run(command, cwd=folder, env=environment, stdin=stdin, capture_output=True,
                                text=True, timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired as error:
        raise Failure(f"no end after {PATIENCE_SECONDS} seconds") from error
    if result.returncode != 0 or result.stderr:
        raise Failure(f"exit status {result.returncode}\n{result.stdout}{result.stderr}")


class Simulator:
    """quorvex-sim on a free loopback port, for as long as the with-block lasts."""

    def __init__(self, build, environment):
        self.process = subprocess.Popen([str(build / "quorvex-sim")], env=environment, stdout=subprocess.PIPE,
                                        text=True)
        words = self.process.stdout.readline().split()
        if len(words) != 6:
            self.process.kill()
            raise Failure("quorvex-sim did not start")
        self.login = [words[1], words[3], words[5]]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return str(probe.getsockname()[1])


def check_registration(build, folder, environment):
    """The example's server accepts the simulator, which registers itself, and prints one of its alarms."""
    port = free_port()
    # Line by line, so that each line can be waited for.
    server = subprocess.Popen(["stdbuf", "-oL", str(build / "registration"), "127.0.0.1", port], cwd=folder,
                              env=environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
    device = None
    try:
        if "Listening" not in server.stdout.readline():
            raise Failure("the server did not start")
        device = subprocess.Popen([str(build / "quorvex-sim"), "--register", port, "--user", "gate"],
                                  env=environment, stdout=subprocess.DEVNULL)
        while "message" not in (line := server.stdout.readline()):
            if not line:
                raise Failure("no alarm came")
        server.stdin.close()
        if server.wait(PATIENCE_SECONDS) != 0 or device.wait(PATIENCE_SECONDS) != 0:
            raise Failure(f"exit status {server.returncode} and {device.returncode}\n{server.stderr.read()}")
    finally:
        for process in (server, device):
            if process and process.poll() is None:
                process.kill()
                process.wait()


def check_listen(build, folder, environment):
    """The example's server prints the alarm that the simulator sends it by itself."""
    port = free_port()
    server = subprocess.Popen([str(build / "listen"), "127.0.0.1", port], cwd=folder, env=environment,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        if "Listening" not in server.stdout.readline():
            raise Failure("the server did not start")
        device = subprocess.run([str(build / "quorvex-sim"), "--alarm-to", port], env=environment,
                                stdout=subprocess.DEVNULL, timeout=PATIENCE_SECONDS)
        if device.returncode != 0:
            raise Failure(f"the simulator could not send its alarm: {device.returncode}")
        if "message" not in server.stdout.readline():
            raise Failure("no alarm came")
        server.stdin.close()
        if server.wait(PATIENCE_SECONDS) != 0:
            raise Failure(f"exit status {server.returncode}\n{server.stderr.read()}")
    finally:
        if server.poll() is None:
            server.kill()
            server.wait()


def unlisted_examples():
    """A new example must be given its arguments here, or it would be built and never run."""
    listed = {name for name, _ in EXAMPLES} | {"registration", "listen"}
    return sorted(path.stem for path in (ROOT / "examples").glob("*.c") if path.stem not in listed)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if unlisted := unlisted_examples():
        sys.exit(f"examples without arguments in {pathlib.Path(__file__).name}: {', '.join(unlisted)}")
    build = pathlib.Path(sys.argv[1]).resolve()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="quorvex-samples-"))
    environment = dict(os.environ, QUORVEX_PASSWORD="sample-password",
                       ALSA_CONFIG_PATH=str(folder / "alsa.conf"))
    (folder / "alsa.conf").write_text("pcm.!default { type null }\n")
    (folder / "firmware.bin").write_bytes(bytes(range(256)) * 64)
    failures = 0

    def check(name, step):
        nonlocal failures
        try:
            what = step()
            print(f"ok      {name}{what or ''}")
        except Failure as failure:
            failures += 1
            print(f"FAILED  {name}\n{failure}")

    try:
        with Simulator(build, environment) as simulator:
            guides = sorted((ROOT / "docs").rglob("*.md"))
            for path in guides:
                source = path.relative_to(ROOT).as_posix()
                for number, (line, scope, body) in enumerate(fragments(path)):
                    output = folder / f"{path.stem}_{number}"

                    def sample(source=source, line=line, scope=scope, body=body, output=output):
                        compile_sample(source, line, scope, body, build, output)
                        if source in COMPILE_ONLY:
                            return f", compiled only: {COMPILE_ONLY[source]}"
                        run([str(output), *simulator.login], folder, environment)

                    check(f"{source}:{line}", sample)
            for name, arguments in EXAMPLES:
                check(f"examples/{name}.c",
                      lambda name=name, arguments=arguments: run(
                          [str(build / name), *simulator.login, *arguments], folder, environment))
            check("README.md's first program",
                  lambda: run([str(build / "example_readme"), *simulator.login], folder, environment))
        check("examples/registration.c", lambda: check_registration(build, folder, environment))
        check("examples/listen.c", lambda: check_listen(build, folder, environment))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
