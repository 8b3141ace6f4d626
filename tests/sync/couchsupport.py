"""The CouchDB stand-in of the tests (couchserver.js, started by the couch_server fixture):
its address, its administrator, and requests to it as JSON."""
import base64
import json
import os
import urllib.error
import urllib.request
from pathlib import Path

STATE = json.loads(Path(os.environ["COUCH_SERVER_STATE"]).read_text())
SERVER = STATE["url"]
ADMIN = (STATE["admin"], STATE["password"])


def http(method, path, body=None, user=ADMIN, server=SERVER):
    """The status and JSON answer of a request to the server."""
    request = urllib.request.Request(server + path, method=method,
                                     data=None if body is None else json.dumps(body).encode())
    request.add_header("Content-Type", "application/json")
    if user:
        request.add_header("Authorization", "Basic " + base64.b64encode(":".join(user).encode()).decode())
    try:
        with urllib.request.urlopen(request, timeout=30) as reply:
            return reply.status, json.loads(reply.read() or b"null")
    except urllib.error.HTTPError as error:
        return error.code, json.loads(error.read() or b"null")


def make_user(name, password):
    """An account on the server; one that is there already stays as it is."""
    http("PUT", f"/_users/org.couchdb.user:{name}", {"name": name, "password": password, "roles": [], "type": "user"})


def make_database(name, members=(), design=None):
    """A fresh database: with `members` only they may use it, without any it is open to all;
    `design` (the JSON of a generated design.json) checks every write."""
    assert http("PUT", f"/{name}")[0] == 201
    if members:
        status, answer = http("PUT", f"/{name}/_security", {"admins": {"names": [], "roles": []},
                                                             "members": {"names": list(members), "roles": []}})
        assert status == 200, answer
    if design:
        upload_design(name, design)


def upload_design(name, design):
    status, answer = http("PUT", f"/{name}/_design/tesselvane", {k: v for k, v in design.items() if k != "_id"})
    assert status == 201, answer


def records(name):
    """The records of a database as the server keeps them: {id: document} with conflicts named."""
    status, answer = http("GET", f"/{name}/_all_docs?include_docs=true&conflicts=true")
    assert status == 200, answer
    return {row["id"]: row["doc"] for row in answer["rows"] if not row["id"].startswith("_design/")}
