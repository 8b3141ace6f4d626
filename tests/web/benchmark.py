#!/usr/bin/python3
"""Reports how the browser runtime performs on a generated application (a benchmark, not a
test: it prints numbers and fails nothing). Usage:

    /usr/bin/python3 tests/web/benchmark.py build/bin/kib [PROJECT.pfa]

It generates the project (by default the Inventory example), opens it in headless Chromium
and reports the time from the page's load to its first form, then fills the first form's
database with 10,000 records and times Next and Previous through them."""

import os
import shutil
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

RECORDS = 10000
STEPS = 200


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    os.environ["KIB"] = os.path.abspath(sys.argv[1])
    import browsersupport
    project = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "..", "examples", "inventory", "Inventory.pfa")
    folder = tempfile.mkdtemp(prefix="tesselvane-benchmark-")
    browser = browsersupport.Browser()
    try:
        page = browsersupport.generate(project, os.path.join(folder, "app"))
        browser.open(page)
        first = browser.driver.execute_script(
            "const n = performance.getEntriesByType('navigation')[0];"
            "return [Tesr.timings.formShown - n.loadEventEnd, Tesr.timings.formShown - Tesr.timings.scriptStart,"
            "        n.loadEventEnd];")
        print(f"first form: {max(first[0], 0):.1f} ms after the load event "
              f"({first[1]:.1f} ms of start-up work; load event at {first[2]:.1f} ms after navigation)")
        parts = browser.driver.execute_script(
            "const t = Tesr.timings; return [t.applicationRead - t.scriptStart, t.recordsRead - t.applicationRead,"
            " t.formShown - t.recordsRead];")
        print("  reading the application {:.1f} ms, opening the records {:.1f} ms, showing the form {:.1f} ms"
              .format(*parts))
        browser.reload()
        again = browser.driver.execute_script(
            "const n = performance.getEntriesByType('navigation')[0];"
            "return [Tesr.timings.formShown - n.loadEventEnd, Tesr.timings.formShown - Tesr.timings.scriptStart];")
        print(f"first form after a reload: {max(again[0], 0):.1f} ms after the load event ({again[1]:.1f} ms of start-up work)")

        filled = browser.call(f"""
            const c = Tesr.app.collection;
            const fields = Tesr.app.view.entries();
            const records = [];
            for (let i = 0; i < {RECORDS}; ++i) {{
              const name = {{ name: "NAME", type: 0, data: Tesr.encodeValue(0, "Item " + String(i).padStart(5, "0")) }};
              records.push(Tesr.encodeRecord([name, ...fields.filter((f) => f.name !== "NAME")]));
            }}
            await c.replaceAll(records);
            await Tesr.app.run(() => Tesr.app.switchTo(Tesr.app.view.form.formId, false));
            return c.count;""")
        print(f"records in the database: {filled}")
        timings = browser.call(f"""
            const button = (label) => [...document.querySelectorAll('.palm-form button.palm-button')]
              .find((b) => b.textContent === label);
            const times = {{ Next: [], Prev: [] }};
            const reached = [];
            for (const label of ["Next", "Prev"]) {{
              for (let i = 0; i < {STEPS}; ++i) {{
                const start = performance.now();
                button(label).click();
                await Tesr.app.busy;
                times[label].push(performance.now() - start);
              }}
              reached.push(Tesr.app.index);
            }}
            times.reached = reached;
            return times;""")
        reached = timings.pop("reached")
        for label, times in timings.items():
            ordered = sorted(times)
            print(f"{label}: median {statistics.median(times):.2f} ms, 95th percentile "
                  f"{ordered[int(len(ordered) * 0.95)]:.2f} ms, slowest {max(times):.2f} ms over {len(times)} steps")
        print(f"record shown after the steps forward: {reached[0]}, after those back: {reached[1]}")
    finally:
        browser.close()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
