#!/usr/bin/python3
"""The generated web application in headless Chromium, opened from the file system: the
example project with all its forms, every record action, reloads, a phone-sized window,
Export read by the conversion utility, Import, and a damaged application."""

import base64
import functools
import http.server
import json
import os
import re
import struct
import sys
import threading
import unittest
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsersupport import ACTIONS, EXAMPLE, ActionsProject, WebTestCase, convert_to_text  # noqa: E402

# Opens the page's database as a second page of the application would; the script goes on
# with `other` (that database), `c` (the current form's collection) and `id` (its first record).
ANOTHER_PAGE = """
    const c = Tesr.app.collection;
    const id = c.records[0].id;
    const other = new (Tesr.localPouch())(Tesr.app.store.db.name);
"""


class ExampleProject(WebTestCase):
    def test_every_form_of_the_example_works_from_the_file_system(self):
        b = self.browser
        self.assertEqual(b.open(self.generated(EXAMPLE)), "ready")
        self.assertEqual(b.driver.title, "Inventory")
        self.assertEqual(b.title(), "Items")

        # An item stored on the first form...
        b.type("NAME", "Cordless drill")
        b.type("QNTY", "2")
        b.press("New")
        self.assertEqual(b.record_count(), 1)
        self.assertEqual(b.value("NAME"), "")

        # ...is offered by the Loans form's popup list and listed by its table.
        b.show_form(1200)
        self.assertEqual(b.title(), "Loans")
        self.assertIn("Cordless drill", b.options("ITEM"))
        self.assertEqual(b.options("STAT"), ["Out", "Returned", "Lost"])
        rows = b.driver.find_elements(By.CSS_SELECTOR, ".palm-table-row")
        self.assertEqual([r.text.split("\n")[0] for r in rows], ["Cordless drill"])
        rows[0].click()
        b.settle()
        self.assertEqual(b.title(), "Items")
        self.assertEqual(b.value("NAME"), "Cordless drill")

        # The Places form's sketch is drawn with the pointer and kept.
        b.show_form(1100)
        self.assertEqual(b.title(), "Places")
        b.type("PLCE", "Garage")
        sketch = b.field("SKCH")
        ActionChains(b.driver).move_to_element_with_offset(sketch, -10, -5).click_and_hold() \
            .move_by_offset(25, 12).release().perform()
        # Saved as the page saves when it is hidden: the example's own buttons on this form
        # are not what this test is about.
        b.call("await Tesr.app.flush(); return true;")
        b.reload()
        b.show_form(1100)
        self.assertEqual(b.value("PLCE"), "Garage")
        inked = b.driver.execute_script(
            "const c = arguments[0]; const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let n = 0; for (let i = 0; i < d.length; i += 4) if (d[i] < 128) ++n; return n;", b.field("SKCH"))
        self.assertGreater(inked, 5)

        # The About alert comes from the menu.
        b.menu("About Inventory")
        alert = b.driver.find_element(By.CSS_SELECTOR, "dialog.palm-alert")
        self.assertIn("Inventory", alert.text)
        alert.find_element(By.TAG_NAME, "button").click()
        self.assertEqual(b.severe_log(), [])

    def test_a_phone_sized_window_shows_the_whole_screen_centred(self):
        b = self.browser
        b.emulate_phone(360, 640)
        self.assertEqual(b.open(self.generated(EXAMPLE)), "ready")
        inner = b.driver.execute_script("return [innerWidth, innerHeight]")
        self.assertEqual(inner, [360, 640])
        box = b.driver.execute_script(
            "const r = document.querySelector('.palm-screen').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        left, top, width, height = box
        self.assertEqual(width, height)
        self.assertLessEqual(width, inner[0])
        self.assertGreaterEqual(width, inner[0] * 0.8)
        self.assertAlmostEqual(left, (inner[0] - width) / 2, delta=1)
        # Every object of the form lies on the screen.
        outside = b.driver.execute_script(
            "const s = document.querySelector('.palm-screen').getBoundingClientRect();"
            "return [...document.querySelectorAll('.palm-object')].filter((e) => {"
            "  const r = e.getBoundingClientRect();"
            "  return r.right > s.right + 1 || r.bottom > s.bottom + 1; }).map((e) => e.textContent);")
        self.assertEqual(outside, [])
        shots = os.environ.get("WEB_SCREENSHOT_DIR")
        if shots:
            b.driver.save_screenshot(os.path.join(shots, "web-phone.png"))


class RecordActions(ActionsProject):
    def test_every_record_action(self):
        self.start()
        b = self.browser
        self.add("beta", "3", "2024-03-14")
        # Calculated fields follow what is typed; an equation that cannot be read is marked.
        self.assertEqual(b.value("CALC"), "7")
        self.assertEqual(b.value("DDUE"), "03/21/2024")
        self.assertEqual(b.value("BADC"), "#?")
        self.assertIn("cannot be worked out", b.field("BADC").get_attribute("title"))

        b.press("New")
        self.add("alpha", "1", "2024-01-02")
        b.press("First")  # saves alpha; records sort by name
        self.assertEqual((b.record_count(), b.value("NAME")), (2, "alpha"))
        steps = [("Next", "beta"), ("Next", "beta"), ("Prev", "alpha"), ("Prev", "alpha"),
                 ("Last", "beta"), ("First", "alpha")]
        for button, name in steps:
            b.press(button)
            self.assertEqual(b.value("NAME"), name, button)

        b.press("Dup")  # alpha again, stored as a new record by the next move
        b.type("NAME", "alpha2")
        b.press("Last")
        self.assertEqual((b.record_count(), b.value("NAME")), (3, "beta"))
        b.press("First")
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("alpha", "1"))

        b.press("Clr")
        self.assertEqual((b.value("NAME"), b.value("QNTY"), b.value("CALC")), ("", "", ""))
        b.press("Next")  # the cleared record is saved as it now is
        b.press("Prev")
        self.assertEqual(b.value("NAME"), "")
        b.press("Del")
        self.assertEqual((b.record_count(), b.value("NAME")), (2, "alpha2"))
        b.press("Del")
        b.press("Del")
        self.assertEqual(b.record_count(), 0)
        self.assertEqual(b.driver.find_element(By.CSS_SELECTOR, ".palm-screen").get_attribute("data-record"), "new")

    def test_a_save_keeps_what_another_page_stored_meanwhile(self):
        self.start()
        b = self.browser
        self.add("one", "1", "2024-01-01")
        b.press("New")
        b.press("First")
        # Another page of the application adds a field to the stored record and a record.
        b.call(ANOTHER_PAGE + """
            const stored = await other.get(id);
            stored.fields.push({ id: "XTRA", type: "AlphaNum", value: "kept" });
            await other.put(stored);
            await other.put({ _id: Tesr.newRecordId(), database: c.name, fields: [{ id: "NAME", type: "AlphaNum", value: "two" }] });
            return true;""")
        b.type("QNTY", "4")
        b.press("Next")  # saves "one" over what the other page stored
        fields = b.call("const c = Tesr.app.collection; await c.load();"
                        "return Tesr.decodeRecord(c.records[0].bytes)"
                        "  .map((f) => Tesr.codeText(f.name) + '=' + Tesr.decodeValue(f.type, f.data));")
        self.assertIn("XTRA=kept", fields)
        self.assertIn("QNTY=4", fields)
        # Back on this page, the other page's record is there to browse.
        b.call("await Tesr.app.run(() => Tesr.app.refresh()); return true;")
        b.press("Last")
        self.assertEqual((b.record_count(), b.value("NAME")), (2, "two"))

    def test_forms_on_one_database_keep_each_others_fields_and_records_survive_a_reload(self):
        self.start()
        b = self.browser
        self.add("gamma", "5", "2025-06-30")
        b.field("INST").click()
        b.press("Other")  # saves, then shows the first record on the other form
        self.assertEqual((b.title(), b.value("NAME")), ("Other", "gamma"))
        b.type("NOTE", "on the shelf")
        b.press("Back")
        self.assertEqual((b.title(), b.value("QNTY"), b.value("CALC")), ("Records", "5", "11"))
        b.press("Other+")
        self.assertEqual((b.title(), b.value("NAME")), ("Other", ""))
        b.type("NAME", "delta")
        b.press("Back")

        b.reload()
        self.assertEqual(b.record_count(), 2)
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("delta", ""))
        b.press("Next")
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("gamma", "5"))
        self.assertTrue(b.field("INST").find_element(By.TAG_NAME, "input").is_selected())

        # Print lays out the print definition's items.
        b.driver.execute_script("window.print = () => { window.printed = true; };")
        b.press("Print")
        self.assertTrue(b.driver.execute_script("return window.printed === true"))
        sheet = b.driver.execute_script("return document.getElementById('print-sheet').textContent")
        self.assertEqual(sheet, "Name: gammaQty: 5")

        # Export gives a .pdb that the conversion utility reads...
        b.menu("Export ActRecs")
        pdb = b.wait_download("ActRecs.pdb")
        fields = [("NAME", 0), ("QNTY", 0), ("DATE", 2), ("CALC", 0), ("DDUE", 2), ("INST", 1), ("NOTE", 0)]
        text = convert_to_text(pdb, ("ActRecs", "ACTR", "TEST"), fields, self.folder)
        self.assertEqual(text, '"delta"," "," "," "," "," ",""\r\n'
                               '"gamma","5","06/30/2025","11","07/07/2025","TRUE","on the shelf"\r\n')

        # ...and Import puts those records back in place of what is there.
        b.press("Del")
        self.assertEqual(b.record_count(), 1)
        b.driver.find_element(By.ID, "import-file").send_keys(pdb)
        question = WebDriverWait(b.driver, 60).until(expected_conditions.alert_is_present())
        self.assertIn("Replace the 1 records of ActRecs with the 2 records", question.text)
        question.accept()
        b.settle()
        self.assertEqual(b.record_count(), 2)


class ObjectKinds(ActionsProject):
    def test_popups_table_sum_alarm_time_and_ink_store_what_the_conversion_utility_reads(self):
        self.start()
        b = self.browser
        self.add_records((("alpha", "2"), ("beta", "3")), "2024-05-01")
        b.press("Lists")
        self.assertEqual(b.title(), "Lists")

        self.assertEqual(b.options("COLR"), ["Red", "Green", "Blue"])
        self.assertEqual(b.options("PICK"), ["", "alpha", "beta"])
        Select(b.field("COLR")).select_by_visible_text("Green")
        Select(b.field("PICK")).select_by_visible_text("beta")
        self.assertEqual(b.value("QNTY"), "3", "the linked record fills the field of the same ID")
        rows = [r.text.split("\n") for r in b.driver.find_elements(By.CSS_SELECTOR, ".palm-table-row")]
        self.assertEqual(rows, [["alpha", "2"], ["beta", "3"]])
        self.assertEqual(b.value("SUMQ"), "5")
        b.set_value("ALRM", "2025-06-30T10:30")
        b.set_value("TIME", "14:45")
        ink = b.field("SKCH")
        ActionChains(b.driver).move_to_element_with_offset(ink, -20, 0).click_and_hold() \
            .move_by_offset(30, 0).release().perform()
        b.press("Back")  # saves the Lists record
        b.press("Lists")
        self.assertEqual((b.value("ALRM"), b.value("TIME"), b.value("PICK")), ("2025-06-30T10:30", "14:45", "beta"))

        b.menu("Export ActLists")
        pdb = b.wait_download("ActLists.pdb")
        fields = [("COLR", 0), ("PICK", 0), ("QNTY", 0), ("ALRM", 6), ("TIME", 3), ("SUMQ", 0), ("SKCH", 5)]
        text = convert_to_text(pdb, ("ActLists", "LIST", "TEST"), fields, self.folder)
        bmp = os.path.join(self.folder, "records0001.BMP")
        self.assertEqual(text, f'"Green","beta","3","06/30/2025 10:30AM","02:45PM","5","{bmp}"\r\n')
        with open(bmp, "rb") as picture:
            header = picture.read(62)
            rows = picture.read()
        width, height = struct.unpack("<ii", header[18:26])
        self.assertEqual((width, height), (60, 24))
        self.assertTrue(any(byte != 0xFF for byte in rows), "ink is black in the BMP")

        # A row of the table opens its record in the edit form.
        b.driver.find_elements(By.CSS_SELECTOR, ".palm-table-row")[0].click()
        b.settle()
        self.assertEqual((b.title(), b.value("NAME"), b.value("QNTY")), ("Records", "alpha", "2"))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class ServedApplication(WebTestCase):
    def test_served_over_http_it_installs_and_starts_offline(self):
        folder = os.path.dirname(self.generated(ACTIONS))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        b = self.browser
        try:
            self.assertEqual(b.open_url(f"http://127.0.0.1:{server.server_port}/index.html"), "ready")
            link = b.driver.execute_script("return document.querySelector('link[rel=manifest]').href")
            with urllib.request.urlopen(link) as response:
                self.assertEqual(json.load(response)["name"], "Actions")
            # A worker is ready once it has kept the files.
            cached = b.call("await navigator.serviceWorker.ready;"
                            "const cache = await caches.open((await caches.keys())[0]);"
                            "return (await cache.keys()).map((r) => new URL(r.url).pathname).sort();")
            self.assertEqual(cached, ["/", "/icon-192.png", "/icon-512.png", "/index.html", "/manifest.webmanifest"])
            b.type("NAME", "kept")
            b.press("New")
        finally:
            server.shutdown()
            server.server_close()
        # The server is gone: the page comes from the service worker's cache, with its records.
        self.assertEqual(b.reload(), "ready")
        self.assertEqual((b.record_count(), b.value("NAME")), (1, "kept"))


class DamagedApplication(WebTestCase):
    def test_a_damaged_form_resource_shows_an_error_page_naming_it(self):
        page = self.generated(ACTIONS)
        with open(page, encoding="utf-8") as f:
            html = f.read()
        found = re.search(r'(id="application">)([^<]*)(</script>)', html)
        prc = bytearray(base64.b64decode(found.group(2)))
        count = struct.unpack(">H", prc[76:78])[0]
        for i in range(count):
            kind, rid, offset = struct.unpack(">4sHI", prc[78 + 10 * i:88 + 10 * i])
            if kind == b"tFRM" and rid == 1100:
                prc[offset + 62:offset + 64] = struct.pack(">H", 300)  # more objects than it holds
        damaged = html[:found.start(2)] + base64.b64encode(bytes(prc)).decode() + html[found.end(2):]
        with open(page, "w", encoding="utf-8") as f:
            f.write(damaged)
        b = self.browser
        self.assertEqual(b.open(page), "error")
        reason = b.driver.find_element(By.CSS_SELECTOR, ".error-page").text
        self.assertIn("tFRM 1100", reason)
        self.assertIn("damaged", reason)


if __name__ == "__main__":
    unittest.main(verbosity=2)
