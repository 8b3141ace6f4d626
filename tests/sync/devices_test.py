#!/usr/bin/python3
"""The example as a synced web application on two phones (two Chromium profiles) against the
CouchDB stand-in, the pages served over http://127.0.0.1: records travel both ways without a
reload, typing is kept, changes made offline merge, a field changed on both is offered to
choose, a deletion against a change brings the record back, sign-in failures and a refused
origin are told in plain words, the server can go and come back, and hostile documents are
shown as plain text or left out.

Environment: COUCH_SERVER_STATE, KIB, EXAMPLE_PROJECT, WEB_SCREENSHOT_DIR (optional: where
the conflict bar's screenshot goes)."""
import itertools
import json
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from urllib.parse import urlparse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from couchsupport import SERVER, http, make_database, make_user, records  # noqa: E402
from devicesupport import Device, PageServer, Proxy, generate_synced  # noqa: E402

EXAMPLE = os.environ["EXAMPLE_PROJECT"]
ALICE = ("alice", "a long secret")
BOB = ("bob", "another secret")
databases = (f"devices-{os.getpid()}-{n}" for n in itertools.count())


def values(doc):
    return {f["id"]: f.get("value") for f in doc["fields"]}


class TwoDevices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for user in (ALICE, BOB):
            make_user(*user)
        cls.folder = tempfile.mkdtemp(prefix="tesselvane-sync-")
        cls.pages = PageServer(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.pages.close()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.devices = []
        self.proxy = None

    def tearDown(self):
        for d in self.devices:
            d.close()
        if self.proxy:
            self.proxy.cut()

    def application(self, members=(), server=SERVER):
        """A fresh database of the example and the address of its page, which syncs through
        `server` (the server itself, or a way to it)."""
        self.database = next(databases)
        generate_synced(EXAMPLE, os.path.join(self.folder, self.database), f"{server}/{self.database}")
        design = json.loads(Path(self.folder, self.database, "couchdb", "design.json").read_text())
        make_database(self.database, members, design)
        return f"{self.pages.url}/{self.database}/index.html"

    def device(self, page):
        d = Device(page)
        self.devices.append(d)
        return d

    def on_server(self):
        return [values(doc) for doc in records(self.database).values()]

    def test_records_travel_both_ways_without_a_reload_and_typing_is_kept(self):
        page = self.application(members=["alice"])
        a, b = self.device(page), self.device(page)
        self.assertEqual(a.sync_state()[:2], ("signin", "sign in"))
        self.assertIn("The server refused the sign-in: the user name or the password is wrong.",
                      a.sign_in("alice", "wrong secret"))
        self.assertEqual(a.sign_in(*ALICE), "")
        a.wait_state("synced")
        # Bob has an account but is no member of the database.
        self.assertEqual(b.sign_in(*BOB), "")
        kind, mark, words = b.wait_state("denied")
        self.assertEqual(mark, "no access")
        self.assertIn(f"lets bob in, but not into the database {self.database}", words)
        self.assertEqual(b.sign_in(*ALICE), "")
        b.wait_state("synced")

        a.type("NAME", "Cordless drill")
        a.type("QNTY", "1")
        a.press("New")
        b.wait_until(lambda: b.record_count() == 1, "the record reaching the other device")
        b.press("Next")
        self.assertEqual((b.value("NAME"), b.value("QNTY")), ("Cordless drill", "1"))

        # B types into the record while A changes another field of it: B sees A's change and
        # keeps its own typing, then saves only what it changed.
        b.type("NAME", "Cordless drill 18V")
        a.press("Next")
        a.type("QNTY", "5")
        a.press("Prev")
        b.wait_until(lambda: b.value("QNTY") == "5", "the other device's change appearing")
        self.assertEqual(b.value("NAME"), "Cordless drill 18V")
        b.press("Prev")
        a.wait_until(lambda: a.value("NAME") == "Cordless drill 18V", "the change reaching the first device")
        self.assertEqual(a.value("QNTY"), "5")
        b.wait_state("synced")
        [record] = self.on_server()
        self.assertEqual((record["NAME"], record["QNTY"]), ("Cordless drill 18V", 5))

    def apart_with_one_record(self, name):
        """Two devices of an application open to all (synced without a sign-in), both showing
        the record `name` made on the first, and both offline."""
        page = self.application()
        a, b = self.device(page), self.device(page)
        a.wait_state("synced")
        a.type("NAME", name)
        a.type("QNTY", "1")
        a.press("New")
        b.wait_until(lambda: b.record_count() == 1, "the record reaching the other device")
        for d in (a, b):
            d.press("Next")
            d.offline()
        return a, b

    def test_changes_made_apart_merge_and_a_field_changed_on_both_is_offered(self):
        a, b = self.apart_with_one_record("Drill")
        self.assertEqual(a.wait_state("offline")[1], "offline")
        a.type("NAME", "Drill XL")
        a.press("Prev")
        b.type("QNTY", "7")
        b.press("Prev")
        self.assertIn("1 change waits to be sent.", a.wait_state("offline")[2])
        for d in (a, b):
            d.offline(False)
        for d in (a, b):
            d.wait_until(lambda: (d.value("NAME"), d.value("QNTY")) == ("Drill XL", "7"), "both changes on both devices")
            d.wait_state("synced")
        [doc] = records(self.database).values()
        self.assertEqual((values(doc)["NAME"], values(doc)["QNTY"], "_conflicts" in doc), ("Drill XL", 7, False))

        # Both change the name apart: each is shown a bar naming the field with both values.
        for d in (a, b):
            d.offline()
        a.type("NAME", "Drill Pro")
        a.press("Prev")
        b.type("NAME", "Drill Max")
        b.press("Prev")
        for d in (a, b):
            d.offline(False)
        for d in (a, b):
            d.wait_until(lambda: d.conflict_bar(), "the conflict bar")
            [(text, offered)] = d.conflict_bar()
            self.assertEqual(text, "NAME was changed on two devices. Keep:")
            self.assertEqual(set(offered), {"Drill Pro", "Drill Max"})
            self.assertIn(d.value("NAME"), offered, "one value is shown until the user chooses")
        a.wait_state("synced")  # both revisions are on the server too
        shots = os.environ.get("WEB_SCREENSHOT_DIR")
        if shots:
            a.driver.save_screenshot(os.path.join(shots, "web-conflict.png"))
        b.choose("Drill Pro")
        for d in (a, b):
            d.wait_until(lambda: not d.conflict_bar() and d.value("NAME") == "Drill Pro", "the choice on both devices")
        b.wait_state("synced")
        [doc] = records(self.database).values()
        self.assertEqual((values(doc)["NAME"], "_conflicts" in doc), ("Drill Pro", False))

    def test_a_record_deleted_on_one_device_and_changed_on_the_other_comes_back(self):
        a, b = self.apart_with_one_record("Ladder")
        a.press("Del")
        self.assertEqual(a.record_count(), 0)
        b.type("QNTY", "9")
        b.press("Prev")
        for d in (a, b):
            d.offline(False)
        a.wait_until(lambda: a.record_count() == 1, "the record coming back")
        self.assertIn("deleted here was changed on another device: it is back, with the change", a.notice())
        a.press("Next")
        self.assertEqual((a.value("NAME"), a.value("QNTY")), ("Ladder", "9"))
        b.wait_state("synced")
        self.assertEqual([(r["NAME"], r["QNTY"]) for r in self.on_server()], [("Ladder", 9)])

    def test_nothing_is_lost_while_the_server_is_gone(self):
        self.proxy = Proxy(urlparse(SERVER).port)
        page = self.application(members=["alice"], server=f"http://127.0.0.1:{self.proxy.port}")
        a = self.device(page)
        self.assertEqual(a.sign_in(*ALICE), "")
        a.wait_state("synced")
        a.type("NAME", "Saw")
        a.press("New")
        a.wait_state("synced")
        self.proxy.cut()
        for name in ("Hammer", "Level"):
            a.type("NAME", name)
            a.press("New")
        kind, mark, words = a.wait_state("unreachable")
        self.assertEqual(mark, "no server")
        self.assertIn(f"http://127.0.0.1:{self.proxy.port} cannot be reached", words)
        self.assertEqual([r["NAME"] for r in a.stored()], ["Saw", "Hammer", "Level"])
        self.proxy.restore()
        a.wait_state("synced")
        self.assertEqual(sorted(r["NAME"] for r in self.on_server()), ["Hammer", "Level", "Saw"])
        # A device that starts now gets them all, in the order they were made.
        b = self.device(page)
        self.assertEqual(b.sign_in(*ALICE), "")
        b.wait_until(lambda: b.record_count() == 3, "every record on a new device")
        self.assertEqual([r["NAME"] for r in b.stored()], ["Saw", "Hammer", "Level"])

    def test_a_server_that_refuses_the_page_is_told(self):
        page = self.application()
        status, _ = http("PUT", "/_config/cors/origins", "https://elsewhere.example")
        self.assertEqual(status, 200)
        try:
            a = self.device(page)
            kind, mark, words = a.wait_state("cors")
            self.assertEqual(mark, "refused")
            self.assertIn(f"does not let this page in: its administrator must allow the address {self.pages.url} (CORS)", words)
        finally:
            http("PUT", "/_config/cors/origins", "*")

    def test_hostile_documents_are_shown_as_plain_text_or_left_out(self):
        page = self.application()
        http("DELETE", f"/{self.database}/_design/tesselvane?rev=" + http("GET", f"/{self.database}/_design/tesselvane")[1]["_rev"])
        markup = '<img src=x onerror="document.title=\'owned\'"><script>document.title="owned"</script>'
        docs = [
            {"_id": "a-markup", "database": "InvItems", "fields": [{"id": "NAME", "type": "AlphaNum", "value": markup}]},
            {"_id": "b-huge", "database": "InvItems", "fields": [{"id": "NAME", "type": "AlphaNum", "value": "x" * (1 << 20)}]},
            {"_id": "c-types", "database": "InvItems", "fields": [{"id": "DATE", "type": "Date", "value": 36344},
                                                                   {"id": "INST", "type": "Boolean", "value": "yes"}]},
            {"_id": "d-fields", "database": "InvItems", "fields": {"NAME": "x"}},
        ]
        self.assertEqual(http("POST", f"/{self.database}/_bulk_docs", {"docs": docs})[0], 201)
        a = self.device(page)
        a.wait_state("synced")
        a.wait_until(lambda: a.record_count() == 1, "the one record among the documents")
        # They may arrive in more than one batch; the last notice counts them all.
        a.wait_until(lambda: "3 documents of this application's records are no records and are left out" in (a.notice() or ""),
                     "the notice about the others")
        a.press("Next")
        self.assertEqual(a.value("NAME"), markup, "markup is a text like any other")
        self.assertEqual(a.driver.title, "Inventory")
        self.assertEqual(a.driver.execute_script("return document.documentElement.dataset.state"), "ready")

    def test_a_new_device_counts_nothing_it_pulled_as_waiting_to_be_sent(self):
        page = self.application(members=["alice"])
        docs = [{"_id": f"r{n:04}", "database": "InvItems",
                 "fields": [{"id": "NAME", "type": "AlphaNum", "value": f"Item {n}"}]} for n in range(400)]
        self.assertEqual(http("POST", f"/{self.database}/_bulk_docs", {"docs": docs})[0], 201)
        a = self.device(page)
        a.driver.execute_script(
            "window.seenStates = [];"
            "const m = document.querySelector('.palm-sync-state');"
            "new MutationObserver(() => seenStates.push([m.dataset.state, m.textContent, m.title]))"
            ".observe(m, {attributes: true, childList: true, characterData: true, subtree: true});")
        self.assertEqual(a.sign_in(*ALICE), "")
        a.wait_until(lambda: a.record_count() == 400, "the records reaching the new device")
        a.wait_state("synced")
        seen = a.driver.execute_script("return seenStates")
        self.assertFalse([s for s in seen if s[0] == "waiting" or "wait to be sent" in (s[2] or "")],
                         "the pulled records were never waiting to be sent")


if __name__ == "__main__":
    unittest.main(verbosity=2)
