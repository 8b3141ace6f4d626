#!/usr/bin/python3
"""The page around the forms: a regenerated application reaches those who installed it and
any address of its folder opens offline; printing shows what is chosen; large databases keep
the page light; the title bar is big enough for a finger."""

import base64
import functools
import http.server
import os
import subprocess
import sys
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsersupport import ACTIONS, EXAMPLE, WAIT_SECONDS, WebTestCase, generate  # noqa: E402


class CachingHandler(http.server.SimpleHTTPRequestHandler):
    """A server that lets browsers keep its files a day, as many servers do."""

    def end_headers(self):
        self.send_header("Cache-Control", "max-age=86400")
        super().end_headers()

    def log_message(self, *args):
        pass


class Updates(WebTestCase):
    def test_a_regenerated_application_opens_next_time_and_any_address_opens_offline(self):
        folder = os.path.join(self.folder, "app")
        generate(EXAMPLE, folder)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(CachingHandler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        root = f"http://127.0.0.1:{server.server_port}"
        b = self.browser
        try:
            self.assertEqual(b.open_url(f"{root}/"), "ready")
            self.assertEqual(b.driver.title, "Inventory")
            # The first worker keeps the files, then takes the page over.
            kept = b.call("const workers = navigator.serviceWorker; await workers.ready;"
                          "if (!workers.controller) await new Promise((r) => workers.addEventListener('controllerchange', r, { once: true }));"
                          "return caches.keys();")
            generate(ACTIONS, folder)  # the application generated again, here another one
            b.reload()
            self.assertEqual(b.driver.title, "Inventory", "this time the page is the one kept")
            # The page asks for the new version itself and says when it has it.
            WebDriverWait(b.driver, WAIT_SECONDS).until(
                lambda d: d.execute_script("return document.documentElement.dataset.update") == "ready")
            self.assertIn("A new version", b.notice() or "", "the user was told")
            names = b.call("return caches.keys();")
            self.assertEqual(len(names), 1, names)
            self.assertNotEqual(names, kept, "the new version's files replaced the old ones")
            b.reload()
            self.assertEqual(b.driver.title, "Actions", "the next time it is the new one")
        finally:
            server.shutdown()
            server.server_close()
        # The server is gone: the application opens from any address of its folder.
        for address in ("/?source=homescreen", "/index.html?utm=x"):
            self.assertEqual(b.open_url(root + address), "ready", address)
            self.assertEqual(b.driver.title, "Actions")


def gray_pixels(pdf, folder):
    """The first page of a PDF at 96 dots per inch (one CSS pixel each): width, height and
    its grey values, row by row."""
    path = os.path.join(folder, "printed.pdf")
    with open(path, "wb") as out:
        out.write(pdf)
    subprocess.run(["pdftoppm", "-r", "96", "-gray", "-singlefile", path, os.path.join(folder, "printed")], check=True)
    subprocess.run(["pdftoppm", "-r", "96", "-png", "-singlefile", path, os.path.join(folder, "printed")], check=True)
    with open(os.path.join(folder, "printed.pgm"), "rb") as image:
        data = image.read()
    parts = data.split(maxsplit=4)  # P5, width, height, 255, pixels
    return int(parts[1]), int(parts[2]), parts[4]


class Printing(WebTestCase):
    def test_print_form_shows_what_is_chosen_without_background_graphics(self):
        b = self.browser
        self.assertEqual(b.open(self.generated(EXAMPLE)), "ready")
        used = [e for e in b.driver.find_elements(By.CSS_SELECTOR, ".palm-push") if e.text == "Used"][0]
        used.click()
        # Where the chosen button and the title tab lie on the screen, inset from their edges.
        boxes = b.driver.execute_script(
            "const s = document.querySelector('.palm-screen').getBoundingClientRect();"
            "return [arguments[0], document.querySelector('.palm-title-tab')].map((e) => {"
            "  const r = e.getBoundingClientRect();"
            "  return [r.left - s.left + 4, r.top - s.top + 3, r.right - s.left - 4, r.bottom - s.top - 3]; });", used)
        pdf = b.driver.execute_cdp_cmd("Page.printToPDF", {
            "printBackground": False, "paperWidth": 8.5, "paperHeight": 11,
            "marginTop": 0, "marginBottom": 0, "marginLeft": 0, "marginRight": 0})
        width, _, pixels = gray_pixels(base64.b64decode(pdf["data"]), self.folder)
        for (left, top, right, bottom), what in zip(boxes, ("the chosen push button", "the title tab")):
            values = [pixels[y * width + x] for y in range(int(top), int(bottom)) for x in range(int(left), int(right))]
            self.assertLess(sum(values) / len(values), 128, f"{what} prints dark, as the screen shows it")
        shots = os.environ.get("WEB_SCREENSHOT_DIR")
        if shots:
            os.replace(os.path.join(self.folder, "printed.png"), os.path.join(shots, "web-printed.png"))


class LargeDatabases(WebTestCase):
    def test_a_table_draws_the_rows_in_sight_and_a_linked_popup_fills_when_opened(self):
        b = self.browser
        self.assertEqual(b.open(self.generated(EXAMPLE)), "ready")
        b.call("const text = (value) => ({ name: 'NAME', type: 0, data: Tesr.encodeValue(0, value) });"
               "await Tesr.app.store.collection('InvItems').replaceAll(Array.from({ length: 1000 }, (_, i) =>"
               "  Tesr.encodeRecord([text('Item ' + String(i).padStart(4, '0'))])));"
               "return true;")
        b.press("Loans")
        rows = b.driver.find_elements(By.CSS_SELECTOR, ".palm-table-row")
        self.assertLess(len(rows), 40)
        self.assertEqual(rows[0].text.split("\n")[0], "Item 0000")
        self.assertEqual(b.driver.find_element(By.CSS_SELECTOR, ".palm-table").get_attribute("aria-rowcount"), "1000")
        self.assertLessEqual(len(b.field("ITEM").find_elements(By.TAG_NAME, "option")), 2, "filled when opened")
        self.assertEqual(len(b.options("ITEM")), 1001)

        b.driver.execute_script("const t = document.querySelector('.palm-table'); t.scrollTop = t.scrollHeight;")
        # Rows are drawn anew as the table scrolls: the last one is looked for in one step.
        last = WebDriverWait(b.driver, WAIT_SECONDS).until(lambda d: d.execute_script(
            "return [...document.querySelectorAll('.palm-table-row')]"
            "  .find((r) => r.textContent.startsWith('Item 0999')) ?? null"))
        last.click()
        b.settle()
        self.assertEqual((b.title(), b.value("NAME")), ("Items", "Item 0999"))


class Touch(WebTestCase):
    def test_the_title_tab_and_the_menu_opener_take_taps_on_44_by_44_pixels(self):
        b = self.browser
        b.emulate_phone(360, 640)
        self.assertEqual(b.open(self.generated(EXAMPLE)), "ready")
        for selector in (".palm-title-tab", ".palm-menu-button"):
            missed = b.driver.execute_script(
                "const e = document.querySelector(arguments[0]); const r = e.getBoundingClientRect();"
                "const left = (r.left + r.right) / 2 - 21.5, bottom = r.bottom - 0.5, missed = [];"
                "for (let x = left; x <= left + 43; x += 43 / 4)"
                "  for (let y = bottom; y >= bottom - 43; y -= 43 / 4)"
                "    if (!document.elementFromPoint(x, y)?.closest(arguments[0])) missed.push([x, y]);"
                "return missed;", selector)
            self.assertEqual(missed, [], selector)
        b.driver.find_element(By.CSS_SELECTOR, ".palm-menu-button").click()
        self.assertTrue(b.driver.find_element(By.CSS_SELECTOR, "dialog.palm-menu").is_displayed())
        shots = os.environ.get("WEB_SCREENSHOT_DIR")
        if shots:
            b.driver.save_screenshot(os.path.join(shots, "web-menu.png"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
