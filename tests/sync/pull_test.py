#!/usr/bin/env python3
"""tesrconv /pull against the CouchDB stand-in: records put over HTTP are pulled into a Palm
database that converts to the expected text; sign-in failures, a missing database or design
document, an unreachable server and hostile documents give clear messages and never a crash.

Environment: COUCH_SERVER_STATE (the state file of testserver.py), TESRCONV, DESIGN_DOCUMENT
(design.json of the example generated as a web application)."""
import itertools
import json
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from couchsupport import ADMIN, SERVER, http, make_user  # noqa: E402
import couchsupport  # noqa: E402

TESRCONV = os.environ["TESRCONV"]
DESIGN = json.loads(Path(os.environ["DESIGN_DOCUMENT"]).read_text())
ALICE = ("alice", "a long secret")
BOB = ("bob", "another secret")
databases = (f"pull{n}" for n in itertools.count())


def field(id, type, value):
    return {"id": id, "type": type, "value": value}


def item(name, qty, date, time, inst, new, used):
    return {"database": "InvItems", "fields": [
        field("NAME", "AlphaNum", name), field("QNTY", "AlphaNum", qty), field("DATE", "Date", date),
        field("TIME", "Time", time), field("INST", "Boolean", inst), field("NEWC", "Boolean", new),
        field("USED", "Boolean", used)]}


def make_database(design=True):
    """A fresh database of the example whose only member is alice."""
    name = next(databases)
    couchsupport.make_database(name, members=["alice"], design=DESIGN if design else None)
    return name


def upload_design(name):
    couchsupport.upload_design(name, DESIGN)


def put(name, doc_id, doc, user=ADMIN):
    return http("PUT", f"/{name}/{urllib.parse.quote(doc_id, safe='')}", doc, user)


class Pull(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        for user in (ALICE, BOB):
            make_user(*user)

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="pull-"))

    def tesrconv(self, *arguments, user=ALICE):
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment.pop("TESR_COUCHDB_USER", None)
        environment.pop("TESR_COUCHDB_PASSWORD", None)
        if user:
            environment.update(TESR_COUCHDB_USER=user[0], TESR_COUCHDB_PASSWORD=user[1])
        run = subprocess.run([TESRCONV, *arguments], env=environment, stdin=subprocess.DEVNULL,
                             capture_output=True, text=True, timeout=120)
        for secret in (ALICE[1], BOB[1], "wrong secret"):
            for shown in (secret, urllib.parse.quote(secret)):
                self.assertNotIn(shown, run.stdout + run.stderr, "a password is never shown")
        return run

    def pull(self, name, file="InvItems.pdb", *more, user=ALICE):
        return self.tesrconv("/pull", f"{SERVER}/{name}", str(self.folder / file), *more, user=user)

    def converted(self, file="InvItems.pdb"):
        """The text that the utility makes of a pulled database, as today."""
        run = self.tesrconv(str(self.folder / file), user=None)
        self.assertEqual(run.returncode, 0, run.stderr)
        return (self.folder / file).with_suffix(".txt").read_bytes().decode("cp1252")

    def records_in(self, file):
        return int.from_bytes((self.folder / file).read_bytes()[76:78], "big")

    def test_records_of_one_database_arrive_and_convert_to_text(self):
        name = make_database()
        put(name, "r1", item("Cordless drill", 1, "2024-03-14", "10:30", True, False, True), ALICE)
        put(name, "r2", item("Garden hose", "2", "2023-05-02", "16:15", True, True, False), ALICE)
        put(name, "r3", item("Caf\u00e9 \u20ac", 7.5, "1904-01-01", "00:00", False, False, False), ALICE)
        put(name, "p1", {"database": "InvPlaces", "fields": [field("PLCE", "AlphaNum", "Shed")]}, ALICE)
        http("DELETE", f"/{name}/r2?rev=" + http("GET", f"/{name}/r2")[1]["_rev"])
        run = self.pull(name)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn(f"2 records of InvItems from {SERVER}/{name}", run.stdout)
        self.assertEqual(self.converted(), '"Cordless drill","1","03/14/2024","10:30AM","TRUE","FALSE","TRUE"\r\n'
                                           '"Caf\u00e9 \u20ac","7.5","01/01/1904","12:00AM","FALSE","FALSE","FALSE"\r\n')
        header = (self.folder / "InvItems.pdb").read_bytes()
        self.assertEqual(header[:9], b"InvItems\0")
        self.assertEqual(header[60:68], b"DATAINVT")

        # The database is chosen by the file's name or named; other names are listed.
        run = self.pull(name, "places.pdb")
        self.assertEqual(run.returncode, 2)
        self.assertIn("InvItems, InvLoans, InvPlaces", run.stderr)
        run = self.pull(name, "places.pdb", "InvPlaces")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.converted("places.pdb"), '"Shed"\r\n')

    def test_many_records_arrive_page_by_page_in_the_order_of_their_ids(self):
        name = make_database()
        docs = [{"_id": f"r{n:04}", **item(f"Item {n}", n, "2024-01-01", "12:00", False, False, False)}
                for n in range(450)]
        self.assertEqual(http("POST", f"/{name}/_bulk_docs", {"docs": docs})[0], 201)
        run = self.pull(name)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.records_in("InvItems.pdb"), 450)
        lines = self.converted().splitlines()
        self.assertEqual([line.split(",")[0] for line in lines[:2] + lines[-1:]],
                         ['"Item 0"', '"Item 1"', '"Item 449"'])

    def test_sign_in_failures_are_told_in_plain_words(self):
        name = make_database()
        cases = [
            ((ALICE[0], "wrong secret"), "refused the sign-in of alice"),
            (BOB, "refused the sign-in of bob"),
            (None, "asks for a sign-in"),
        ]
        for user, told in cases:
            run = self.pull(name, user=user)
            self.assertEqual(run.returncode, 1, told)
            self.assertIn(told, run.stderr)
            self.assertFalse((self.folder / "InvItems.pdb").exists(), told)

    def test_a_missing_database_design_or_server_is_told(self):
        bare = make_database(design=False)
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            closed = probe.getsockname()[1]
        cases = [
            (f"{SERVER}/nosuchdb", "has no database nosuchdb"),
            (f"{SERVER}/{bare}", "has no design document _design/tesselvane"),
            (f"http://127.0.0.1:{closed}/inventory", f"http://127.0.0.1:{closed} cannot be reached"),
        ]
        for url, told in cases:
            run = self.tesrconv("/pull", url, str(self.folder / "InvItems.pdb"))
            self.assertEqual(run.returncode, 1, told)
            self.assertIn(told, run.stderr)
        for url, told in ((f"http://alice:{urllib.parse.quote(ALICE[1])}@127.0.0.1/inventory",
                           "must not hold a user name or password"),
                          (f"http://alice:{ALICE[1]}@127.0.0.1/inventory", "no web address")):
            run = self.tesrconv("/pull", url, str(self.folder / "x.pdb"))
            self.assertEqual(run.returncode, 2)
            self.assertIn(told, run.stderr)
        self.assertEqual(self.tesrconv("/pull", SERVER).returncode, 2)

    def test_hostile_documents_are_left_out_and_named_or_stored_as_plain_text(self):
        # Written before the design document arrived, so nothing checked them.
        name = make_database(design=False)
        put(name, "a-markup", item("<script>alert('x')</script>", 1, "2024-03-14", "10:30", True, False, True))
        put(name, "b-huge", {"database": "InvItems", "fields": [field("NOTE", "AlphaNum", "x" * (1 << 20))]})
        put(name, "c-types", {"database": "InvItems", "fields": [field("DATE", "Date", 36344)]})
        put(name, "d-fields", {"database": "InvItems", "fields": "NAME"})
        put(name, "e-nodb", {"fields": []})
        put(name, "g-\u001b]0;owned\u0007", {"database": "InvItems", "fields": [field("\u001b[2J", "AlphaNum", True)]})
        put(name, "f-other", {"database": "InvLoans", "fields": [field("LEND", "AlphaNum", "Eve")]})
        upload_design(name)
        run = self.pull(name)
        self.assertEqual(run.returncode, 1)
        self.assertIn("5 documents of InvItems are no records of it", run.stderr)
        self.assertNotIn("\u001b", run.stderr, "nothing from the server drives the terminal")
        for told in ("b-huge: the field NOTE holds 1048577 bytes", "c-types: the field DATE is no date",
                     "d-fields: the document has no list of fields", "e-nodb: the document names no database"):
            self.assertIn(told, run.stderr)
        self.assertEqual(self.converted(),
                         '"<script>alert(\'x\')</script>","1","03/14/2024","10:30AM","TRUE","FALSE","TRUE"\r\n')

    def test_the_server_refuses_what_is_no_record_once_the_design_is_there(self):
        name = make_database()
        cases = [
            ({"database": "InvItems", "fields": [field("NOTE", "AlphaNum", "x" * (1 << 20))]}, ALICE, 403),
            ({"database": "InvItems", "fields": [field("DATE", "AlphaNum", "soon")]}, ALICE, 403),
            ({"database": "Nope", "fields": []}, ALICE, 403),
            (item("Drill", 1, "2024-03-14", "10:30", True, False, True), ALICE, 201),
        ]
        for number, (doc, user, status) in enumerate(cases):
            self.assertEqual(put(name, f"d{number}", doc, user)[0], status, json.dumps(doc)[:80])
        self.assertIn(put(name, "d9", item("Drill", 1, "2024-03-14", "10:30", True, False, True), BOB)[0], (401, 403))


if __name__ == "__main__":
    unittest.main(verbosity=2)
