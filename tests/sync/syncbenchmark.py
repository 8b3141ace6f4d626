#!/usr/bin/python3
"""Reports how the team sync performs (a benchmark, not a test: it prints numbers and fails
nothing). Usage:

    /usr/bin/python3 tests/sync/syncbenchmark.py build/bin/kib

It starts the CouchDB stand-in, generates the Inventory example synced with a database of
10,000 items that is open to everyone, and serves the page over http://127.0.0.1. It times a
fresh device (a new Chromium profile, phone-sized) from opening the page to holding all
10,000 records; a change stored on one device until another shows it; and the Next and Prev
buttons with 10,000 records, each from the tap to the next frame drawn."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = 10000
FRESH_DEVICES = 3
CHANGES = 20
TAPS = 40

# Resolves with the time in ms from the page's start until its Items hold `count` records.
PULLED = """
    const [count, done] = [arguments[0], arguments[arguments.length - 1]];
    const wait = () => {
      const c = Tesr.app && Tesr.app.store.collection("InvItems");
      if (c && c.count >= count) done(performance.now());
      else setTimeout(wait, 20);
    };
    wait();
"""

# Resolves with the wall-clock time at which the record shown shows `quantity`.
SHOWN = """
    const [quantity, done] = [arguments[0], arguments[arguments.length - 1]];
    const field = () => document.querySelector('.palm-form [data-field="QNTY"]');
    const wait = () => (field().value === quantity ? done(Date.now()) : requestAnimationFrame(wait));
    wait();
"""


def median_ms(times):
    return f"median {statistics.median(times):.0f} ms (fastest {min(times):.0f}, slowest {max(times):.0f}, {len(times)} runs)"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    os.environ["KIB"] = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="tesselvane-syncbenchmark-")
    state = os.path.join(folder, "server.json")
    node = shutil.which("node") or shutil.which("nodejs")
    subprocess.run([sys.executable, os.path.join(HERE, "testserver.py"), "start", state, node], check=True)
    os.environ["COUCH_SERVER_STATE"] = state
    sys.path.insert(0, HERE)
    sys.path.insert(0, os.path.join(HERE, "..", "web"))
    import benchmark
    from couchsupport import SERVER, http, make_database
    from devicesupport import Device, PageServer, generate_synced
    pages = PageServer(folder)
    devices = []
    try:
        example = os.path.join(HERE, "..", "..", "examples", "inventory", "Inventory.pfa")
        generate_synced(example, os.path.join(folder, "inventory"), f"{SERVER}/inventory")
        make_database("inventory", design=json.loads(open(os.path.join(folder, "inventory", "couchdb", "design.json")).read()))
        docs = [{"_id": f"0{n:08d}-bench", "database": "InvItems",
                 "fields": [{"id": "NAME", "type": "AlphaNum", "value": f"Item {n:05d}"},
                            {"id": "QNTY", "type": "AlphaNum", "value": n % 7}]} for n in range(ITEMS)]
        for start in range(0, ITEMS, 1000):
            assert http("POST", "/inventory/_bulk_docs", {"docs": docs[start:start + 1000]})[0] == 201
        page = f"{pages.url}/inventory/index.html"

        pulls = []
        for _ in range(FRESH_DEVICES):
            d = Device(page)
            pulls.append(d.driver.execute_async_script(PULLED, ITEMS) - d.driver.execute_script("return Tesr.timings.scriptStart"))
            d.close()
        print(f"a fresh device holds the {ITEMS} records: {median_ms(pulls)}")

        a, b = Device(page), Device(page)
        devices += [a, b]
        for d in (a, b):
            d.driver.execute_async_script(PULLED, ITEMS)
            d.press("Next")
        arrivals = []
        for n in range(CHANGES):
            quantity = str(100 + n)
            a.type("QNTY", quantity)
            started = time.time() * 1000
            a.button("Prev").click()  # the first record stays shown: Prev saves it
            arrivals.append(b.driver.execute_async_script(SHOWN, quantity) - started)
            time.sleep(0.5)
        print(f"a change on one device shown on the other: {median_ms(arrivals)}")

        taps = {"Next": [], "Prev": []}
        for _ in range(TAPS):
            for label, times in taps.items():
                time.sleep(0.15)
                times.append(b.driver.execute_async_script(benchmark.TAP, label))
        for label, times in taps.items():
            print(f"{label} with {ITEMS} records: {benchmark.summary(times)}")
    finally:
        for d in devices:
            d.close()
        pages.close()
        subprocess.run([sys.executable, os.path.join(HERE, "testserver.py"), "stop", state])
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
