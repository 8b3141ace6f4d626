#!/usr/bin/python3
"""Reports how the browser runtime performs on a generated application (a benchmark, not a
test: it prints numbers and fails nothing). Usage:

    /usr/bin/python3 tests/web/benchmark.py build/bin/kib [PROJECT.pfa]

It generates the project (by default the Inventory example) and opens it in headless
Chromium in a phone-sized window. It reports the time from the page's load to its first
form; then it fills the Items database with 10,000 records and the Loans database with 200,
and times opening the Loans form (its popup lists the items, its table all of them) and the
New, Next and Prev buttons on it. Each time runs from the tap to the next frame drawn."""

import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

ITEMS = 10000
LOANS = 200
ROUNDS = 40

# A tap on the button labelled `label` of the form shown, timed to the next frame drawn.
TAP = """
    const label = arguments[0];
    const done = arguments[arguments.length - 1];
    const button = [...document.querySelectorAll('.palm-form button.palm-button')].find((b) => b.textContent === label);
    const start = performance.now();
    button.click();
    Tesr.app.busy.then(() => requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0)));
"""

FILL = """
    const [items, loans] = [arguments[0], arguments[1]];
    const done = arguments[arguments.length - 1];
    const text = (name, value) => ({ name, type: 0, data: Tesr.encodeValue(0, value) });
    const records = (count, make) => Array.from({ length: count }, (_, i) => Tesr.encodeRecord(make(i)));
    const number = (i) => String(i).padStart(5, "0");
    Promise.all([
      Tesr.app.store.collection("InvItems").replaceAll(records(items, (i) => [text("NAME", "Item " + number(i)), text("QNTY", String(i % 7))])),
      Tesr.app.store.collection("InvLoans").replaceAll(records(loans, (i) => [text("ITEM", "Item " + number(i)), text("LEND", "Person " + i)])),
    ]).then(() => done([Tesr.app.store.collection("InvItems").count, Tesr.app.store.collection("InvLoans").count]));
"""


def summary(times):
    ordered = sorted(times)
    return (f"median {statistics.median(times):.1f} ms, 90th percentile {ordered[int(len(ordered) * 0.9)]:.1f} ms, "
            f"slowest {max(times):.1f} ms over {len(times)} taps")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    os.environ["KIB"] = os.path.abspath(sys.argv[1])
    import browsersupport
    project = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "examples", "inventory", "Inventory.pfa")
    folder = tempfile.mkdtemp(prefix="tesselvane-benchmark-")
    browser = browsersupport.Browser()
    browser.emulate_phone()
    driver = browser.driver
    try:
        page = browsersupport.generate(project, os.path.join(folder, "app"))
        browser.open(page)
        browser.reload()
        first = driver.execute_script(
            "const n = performance.getEntriesByType('navigation')[0];"
            "return [Tesr.timings.formShown - n.loadEventEnd, Tesr.timings.formShown - Tesr.timings.scriptStart];")
        print(f"first form after a reload: {max(first[0], 0):.1f} ms after the load event ({first[1]:.1f} ms of start-up work)")

        counts = driver.execute_async_script(FILL, ITEMS, LOANS)
        print(f"records: {counts[0]} items, {counts[1]} loans")
        browser.reload()
        opening, taps = [], {"New": [], "Next": [], "Prev": []}
        for _ in range(ROUNDS):
            time.sleep(0.15)
            opening.append(driver.execute_async_script(TAP, "Loans"))
            nodes = driver.execute_script("return document.querySelectorAll('*').length")
            for label in taps:
                time.sleep(0.15)  # taps of one button further apart than a double tap
                taps[label].append(driver.execute_async_script(TAP, label))
            time.sleep(0.15)
            driver.execute_async_script(TAP, "Items")
        print(f"opening Loans: {summary(opening)}")
        for label, times in taps.items():
            print(f"{label} on Loans: {summary(times)}")
        print(f"elements in the page on the Loans form: {nodes}")
    finally:
        browser.close()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
