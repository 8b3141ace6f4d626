"""Headless Chromium for the browser tests: a fresh profile per browser, downloads into a
folder of the test, and helpers to generate, open and drive a generated application."""

import os
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

KIB = os.environ.get("KIB", "kib")
TESRCONV = os.environ.get("TESRCONV", "tesrconv")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")
WAIT_SECONDS = 60  # generous: the machine may be busy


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

    # Runs `script` (a function body using Tesr and resolve) inside the page and gives its result.
    def show_form(self, form_id):
        """Goes to the form as a Goto Form button without a new record does."""
        self.call(f"await Tesr.app.run(() => Tesr.app.switchTo({form_id}, false)); return true;")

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
        """For date and time pickers, whose typing depends on the locale."""
        self.driver.execute_script(
            "const e = arguments[0]; e.value = arguments[1]; e.dispatchEvent(new Event('input', {bubbles: true}));",
            self.field(name), value)

    def press(self, label):
        buttons = [b for b in self.driver.find_elements(By.CSS_SELECTOR, ".palm-form button.palm-button")
                   if b.text == label]
        assert len(buttons) == 1, f"one button {label!r} expected, found {len(buttons)}"
        buttons[0].click()
        self.settle()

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
