"""Headless Chromium for the browser tests: a fresh profile per browser, downloads into a
folder of the test, and helpers to generate, open and drive a generated application."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

KIB = os.environ.get("KIB", "kib")
TESRCONV = os.environ.get("TESRCONV", "tesrconv")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")
EXAMPLE = os.environ.get("EXAMPLE_PROJECT", "")
ACTIONS = os.environ.get("ACTIONS_PROJECT", "")
WAIT_SECONDS = 60  # generous: the machine may be busy
DOUBLE_TAP_SECONDS = 0.45  # the runtime takes a second tap within 0.4 s for the same tap


def headless_env():
    """The environment for our programs without a display, as on a build machine."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def generate(project, folder):
    done = subprocess.run([KIB, "--generate-web", project, folder], env=headless_env(), capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"kib --generate-web failed: {done.stderr}")
    return os.path.join(folder, "index.html")


class Browser:
    def __init__(self, width=1024, height=900):
        self.folder = tempfile.mkdtemp(prefix="tesselvane-browser-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.makedirs(self.downloads)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", f"--user-data-dir={os.path.join(self.folder, 'profile')}",
                         f"--window-size={width},{height}"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"download.default_directory": self.downloads,
                                                  "download.prompt_for_download": False})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        self.driver.set_script_timeout(WAIT_SECONDS)
        self.last_press = {}

    def emulate_phone(self, width=360, height=640):
        """A phone's viewport: desktop windows of headless Chromium do not get this narrow."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.folder, ignore_errors=True)

    def open(self, page):
        return self.open_url("file://" + os.path.abspath(page))

    def open_url(self, url):
        self.driver.get(url)
        return self.wait_started()

    def reload(self):
        self.driver.refresh()
        return self.wait_started()

    def wait_started(self):
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return document.documentElement.dataset.state") in ("ready", "error"))
        return self.driver.execute_script("return document.documentElement.dataset.state")

    def show_form(self, form_id):
        """Shows the form's first record, without a history entry."""
        self.call(f"await Tesr.app.run(() => Tesr.app.switchTo({form_id})); return true;")

    # Runs `script` (a function body using Tesr and resolve) inside the page and gives its result.
    def call(self, script):
        return self.driver.execute_async_script(
            "const resolve = arguments[arguments.length - 1];"
            "Promise.resolve().then(async () => {" + script + "}).then(resolve, (e) => resolve('failed: ' + e.message));")

    def settle(self):
        """Waits until every action started has finished."""
        return self.call("await Tesr.app.busy; return true;")

    def field(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'.palm-form [data-field="{name}"]')

    def value(self, name):
        return self.field(name).get_attribute("value")

    def type(self, name, text):
        element = self.field(name)
        element.clear()
        element.send_keys(text)

    def set_value(self, name, value):
        """As a date or time picker sets a value (typing into one depends on the locale)."""
        self.driver.execute_script(
            "const e = arguments[0]; e.value = arguments[1];"
            "for (const kind of ['input', 'change']) e.dispatchEvent(new Event(kind, {bubbles: true}));",
            self.field(name), value)

    def options(self, name):
        """The choices of a popup list, as opening it shows them."""
        select = self.field(name)
        self.driver.execute_script("arguments[0].focus()", select)
        return [o.text for o in select.find_elements(By.TAG_NAME, "option")]

    def button(self, label):
        buttons = [b for b in self.driver.find_elements(By.CSS_SELECTOR, ".palm-form button.palm-button")
                   if b.text == label]
        assert len(buttons) == 1, f"one button {label!r} expected, found {len(buttons)}"
        return buttons[0]

    def press(self, label):
        """Taps a button; a second tap of the same button waits as long as a double tap lasts."""
        wait = self.last_press.get(label, 0) + DOUBLE_TAP_SECONDS - time.monotonic()
        if wait > 0:
            time.sleep(wait)
        self.button(label).click()
        self.last_press[label] = time.monotonic()
        self.settle()

    def paste(self, name, text):
        """Pastes `text` into a field from the clipboard, as the user's Ctrl+V does."""
        self.driver.execute_script(
            "const t = document.createElement('textarea'); t.id = 'clipboard-source'; t.value = arguments[0];"
            "document.body.append(t); t.select();", text)
        source = self.driver.find_element(By.ID, "clipboard-source")
        source.send_keys(Keys.CONTROL, "c")
        self.driver.execute_script("arguments[0].remove()", source)
        self.field(name).click()
        self.field(name).send_keys(Keys.CONTROL, "a")
        self.field(name).send_keys(Keys.CONTROL, "v")

    def notice(self):
        """The text of the notice shown, or None."""
        return self.driver.execute_script("return document.querySelector('.notice.message')?.textContent ?? null")

    def stored(self, database=None):
        """The records of a database (by default the form's) as {ID: value text}, in order."""
        collection = f"Tesr.app.store.collection({database!r})" if database else "Tesr.app.collection"
        return self.call(f"const c = {collection}; await c.load(); return c.records.map((r) =>"
                         "  Object.fromEntries(Tesr.decodeRecord(r.bytes).map((f) =>"
                         "    [Tesr.codeText(f.name), Tesr.displayValue(f.type, Tesr.decodeValue(f.type, f.data))])));")

    def title(self):
        return self.driver.find_element(By.CSS_SELECTOR, ".palm-title-tab").text

    def menu(self, label):
        self.driver.find_element(By.CSS_SELECTOR, ".palm-menu-button").click()
        items = [b for b in self.driver.find_elements(By.CSS_SELECTOR, ".palm-menu-item") if b.text == label]
        assert items, f"no menu item {label!r}"
        items[0].click()

    def record_count(self):
        return self.call("return Tesr.app.collection.count;")

    def wait_download(self, name):
        path = os.path.join(self.downloads, name)
        deadline = time.time() + WAIT_SECONDS
        while time.time() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
                return path
            time.sleep(0.2)
        raise AssertionError(f"{name} was not downloaded")

    def severe_log(self):
        """Errors the page logged."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]


def convert_to_text(pdb, database, fields, folder):
    """Runs the conversion utility on `pdb` with a transfer definition of `fields`
    [(name, type)] and gives the text it writes."""
    text_path = os.path.join(folder, "records.txt")
    xdf = os.path.join(folder, "records.xdf")
    name, kind, creator = database
    with open(xdf, "w", newline="") as out:
        out.write(f'"{text_path}"\r\n"{pdb}"\r\n"{name}","{kind}","{creator}",{len(fields)}\r\n')
        out.write(",".join(f'"{n}",{t}' for n, t in fields) + "\r\n")
    done = subprocess.run([TESRCONV, "/i", xdf], env=headless_env(), capture_output=True, text=True,
                          timeout=WAIT_SECONDS)
    if done.returncode != 0:
        raise AssertionError(f"tesrconv failed: {done.stdout} {done.stderr}")
    with open(text_path, newline="", encoding="cp1252") as text:
        return text.read()


class WebTestCase(unittest.TestCase):
    size = (1024, 900)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tesselvane-web-")
        self.browser = Browser(*self.size)

    def tearDown(self):
        self.browser.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def generated(self, project, name="app"):
        return generate(project, os.path.join(self.folder, name))


class ActionsProject(WebTestCase):
    """The project that tests/web/maketestproject.cpp writes."""

    def start(self):
        self.page = self.generated(ACTIONS)
        self.assertEqual(self.browser.open(self.page), "ready")

    def add(self, name, quantity, date):
        b = self.browser
        b.type("NAME", name)
        b.type("QNTY", quantity)
        b.set_value("DATE", date)

    def add_records(self, rows, date):
        """Stores a record per (name, quantity) as New does, and leaves a new record shown."""
        for name, quantity in rows:
            self.add(name, quantity, date)
            self.browser.press("New")
