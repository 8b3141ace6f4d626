"""Devices for the sync tests: generated pages served over http://127.0.0.1, each device a
headless Chromium with a profile of its own, and a way between the pages and the server that
a test can cut and restore."""
import functools
import http.server
import os
import socket
import subprocess
import sys
import threading

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from browsersupport import KIB, WAIT_SECONDS, Browser, headless_env  # noqa: E402,F401


def generate_synced(project, folder, sync_url):
    done = subprocess.run([KIB, "--generate-web", project, folder, "--sync-url", sync_url], env=headless_env(),
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"kib --generate-web failed: {done.stderr}")


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class PageServer:
    """Serves `folder` on a free loopback port."""

    def __init__(self, folder):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(_QuietHandler, directory=folder))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Proxy:
    """A TCP way to the server on a port of its own; `cut()` closes it and every connection
    through it, so that the server cannot be reached, and `restore()` opens it again."""

    def __init__(self, target_port):
        self.target = ("127.0.0.1", target_port)
        self.port = None
        self.connections = []
        self.lock = threading.Lock()
        self.restore()

    def restore(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", self.port or 0))
        self.port = self.listener.getsockname()[1]
        self.listener.listen(64)
        threading.Thread(target=self._accept, args=(self.listener,), daemon=True).start()

    def cut(self):
        self.listener.close()
        with self.lock:
            for s in self.connections:
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                s.close()
            self.connections.clear()

    def _accept(self, listener):
        while True:
            try:
                client, _ = listener.accept()
            except OSError:
                return
            try:
                server = socket.create_connection(self.target)
            except OSError:
                client.close()
                continue
            with self.lock:
                self.connections += [client, server]
            for a, b in ((client, server), (server, client)):
                threading.Thread(target=self._pipe, args=(a, b), daemon=True).start()

    @staticmethod
    def _pipe(source, sink):
        try:
            while data := source.recv(65536):
                sink.sendall(data)
        except OSError:
            pass
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Device(Browser):
    """A phone with the application open."""

    def __init__(self, page_url):
        super().__init__(400, 800)
        self.emulate_phone()
        assert self.open_url(page_url) == "ready"

    def sync_state(self):
        """(kind, mark, words) of the sync, as the title bar shows it."""
        return tuple(self.driver.execute_script(
            "const m = document.querySelector('.palm-sync-state');"
            "return [m.dataset.state, m.textContent, m.title];"))

    def wait_state(self, *kinds):
        try:
            WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: self.sync_state()[0] in kinds)
        except Exception:
            raise AssertionError(f"the sync stays {self.sync_state()}, not {kinds}")
        return self.sync_state()

    def wait_until(self, check, what):
        try:
            return WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: check())
        except Exception:
            raise AssertionError(f"{what} did not happen")

    def sign_in(self, name, password):
        """Signs in through the Sync dialog; gives the problem it shows ("" when none)."""
        self.menu("Sync...")
        dialog = self.driver.find_element(By.CSS_SELECTOR, ".palm-sync")
        user, secret = dialog.find_elements(By.CSS_SELECTOR, "input")
        user.clear()
        user.send_keys(name)
        secret.send_keys(password)
        [b for b in dialog.find_elements(By.TAG_NAME, "button") if b.text == "Sign in"][0].click()
        problem = dialog.find_element(By.CSS_SELECTOR, ".sync-problem")
        self.wait_until(lambda: not dialog.get_attribute("open") or problem.text, "the sign-in's answer")
        problem = problem.text if dialog.get_attribute("open") else ""
        assert secret.get_attribute("value") == "", "the password field is emptied at once"
        if dialog.get_attribute("open"):
            [b for b in dialog.find_elements(By.TAG_NAME, "button") if b.text == "Close"][0].click()
        return problem

    def offline(self, cut=True):
        """The network as the browser's developer tools cut it."""
        self.driver.set_network_conditions(offline=cut, latency=0, download_throughput=-1, upload_throughput=-1)

    def conflict_bar(self):
        """[(text of the row, [the values offered])] of the conflict bar, [] when there is none."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('.conflict-bar .conflict-row')].map((r) =>"
            "  [r.querySelector('.conflict-field').textContent, [...r.querySelectorAll('button')].map((b) => b.textContent)]);")

    def choose(self, value):
        [b for b in self.driver.find_elements(By.CSS_SELECTOR, ".conflict-bar button") if b.text == value][0].click()
        self.settle()
