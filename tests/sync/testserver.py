#!/usr/bin/env python3
"""Starts and stops the CouchDB stand-in of the tests (couchserver.js) for a CTest fixture.

    testserver.py start STATE_FILE NODE   starts it in the background; returns once it answers
    testserver.py stop STATE_FILE         stops the one the state file names

The state file holds the server's address and its administrator's name and password."""
import json
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

START_SECONDS = 60


def start(state: Path, node: str) -> int:
    state.unlink(missing_ok=True)
    log = open(state.with_suffix(".out"), "wb")
    server = subprocess.Popen([node, str(Path(__file__).with_name("couchserver.js")), str(state)],
                              stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              start_new_session=True)
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline:
        if state.exists():
            print(f"test server at {json.loads(state.read_text())['url']}")
            return 0
        if server.poll() is not None:
            break
        time.sleep(0.2)
    server.kill()
    print(f"the test server did not start:\n{state.with_suffix('.out').read_text()}", file=sys.stderr)
    return 1


def stop(state: Path) -> int:
    if not state.exists():
        return 0
    pid = json.loads(state.read_text())["pid"]
    state.unlink()
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return 0
    for _ in range(50):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return 0
        time.sleep(0.1)
    os.kill(pid, signal.SIGKILL)
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "start":
        sys.exit(start(Path(sys.argv[2]), sys.argv[3]))
    if len(sys.argv) == 3 and sys.argv[1] == "stop":
        sys.exit(stop(Path(sys.argv[2])))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
