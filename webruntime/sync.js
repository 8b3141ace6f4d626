"use strict";
// The records sync with the team's CouchDB database, named in the page when it was generated:
// PouchDB replicates both ways, live, and starts again by itself when the network or the
// server comes back. Members sign in with CouchDB's own session: the name and password go to
// the server once and it answers with a cookie; the password is never kept. A database open
// to everyone syncs at once. What the sync is doing is one state, told in a word or a mark
// in the title bar and in plain words in the Sync dialog.
(function (T) {
  const LONGEST_WAIT_MS = 10000; // between two attempts to reach the server
  // Documents asked for and stored at once. A new device pulls the whole database: each batch
  // costs a round of requests and a checkpoint, so a pull takes large ones, yet not so large
  // that the first records wait long to be shown. The push after it passes the pulled changes
  // too (the server has them), so it is not slowed by small ones either.
  const PULL_BATCH = 2000;
  const PUSH_BATCH = 1000;
  const backOff = (delay) => (delay === 0 ? 1000 : Math.min(delay * 2, LONGEST_WAIT_MS));
  const quietly = (step) => { try { return step(); } catch { return undefined; } };

  // { database, server, origin, name } of the address the page was generated with, or null.
  T.syncAddress = function () {
    const content = document.querySelector('meta[name="tesselvane-sync"]')?.content;
    if (!content) return null;
    const url = new URL(content);
    const database = url.href.replace(/\/+$/, "");
    return { database, server: database.replace(/\/[^/]*$/, ""), origin: url.origin,
             name: decodeURIComponent(database.slice(database.lastIndexOf("/") + 1)) };
  };

  class Sync {
    // `store`: the RecordStore; `address`: T.syncAddress(); `appKey`: the application's name
    // in the browser's storage.
    constructor(store, address, appKey) {
      this.store = store;
      this.address = address;
      this.userKey = `${appKey} sync user`;
      this.pushedKey = `${appKey} sync pushed ${address.database}`;
      this.remote = new PouchDB(address.database, { skip_setup: true });
      this.replications = null;
      this.active = new Set(); // the directions at work
      // Until the push has caught up once, the writes since its checkpoint are mostly what the
      // pull just stored: counting them as waiting to be sent would be wrong.
      this.pushCaughtUp = false;
      this.problems = new Map(); // direction -> { kind, words }
      this.waiting = 0;
      this.refused = new Set(); // records the server would not take, told once each
      this.counting = null;
      this.listeners = [];
      window.addEventListener("online", () => this.start());
      window.addEventListener("offline", () => this.report());
      store.feed?.on("change", () => this.count());
      this.count();
    }

    // `fn(state)` whenever the state changes (see state()).
    listen(fn) { this.listeners.push(fn); }

    get user() { return quietly(() => localStorage.getItem(this.userKey)) || null; }

    // Starts both replications anew, at once: after a sign-in, or when the network is back.
    // The push follows the first time the pull has caught up (or could not): on a device that
    // is new to the database it would otherwise ask the server about each record the pull
    // brings while the pull is still bringing them.
    start() {
      this.stop();
      this.pushCaughtUp = false;
      const options = { live: true, retry: true, back_off_function: backOff };
      const pull = this.store.db.replicate.from(this.remote, { ...options, batch_size: PULL_BATCH });
      this.replications = [pull];
      this.follow(pull, "pull");
      pull.once("paused", () => {
        if (this.replications?.[0] !== pull) return;
        const push = this.store.db.replicate.to(this.remote, { ...options, batch_size: PUSH_BATCH });
        this.replications.push(push);
        push.on("paused", async (error) => {
          if (error || this.pushCaughtUp || !this.replications?.includes(push)) return;
          await this.recount(); // the title never shows a count from before the catch-up
          this.pushCaughtUp = true;
          this.report();
        });
        this.follow(push, "push");
        push.on("checkpoint", (info) => { if (info.checkpoint !== undefined) this.pushedUpTo(info.checkpoint); });
        push.on("denied", (e) => this.denied(e));
      });
      this.report();
    }

    stop() {
      for (const r of this.replications || []) r.cancel();
      this.replications = null;
      this.active.clear();
      this.problems.clear();
    }

    follow(replication, direction) {
      const current = () => this.replications && this.replications.includes(replication);
      replication.on("active", () => {
        if (!current()) return;
        this.active.add(direction);
        this.problems.delete(direction);
        this.report();
      });
      replication.on("paused", (error) => {
        if (!current()) return;
        this.active.delete(direction);
        if (!error) this.problems.delete(direction);
        this.explain(direction, error);
      });
      // Refused for good: the sign-in is missing or no longer valid, or the user is no member.
      replication.on("error", (error) => {
        if (!current()) return;
        this.active.delete(direction);
        this.explain(direction, error, true);
      });
    }

    async explain(direction, error, fatal = false) {
      if (error) this.problems.set(direction, await this.problemOf(error));
      if (fatal) for (const r of this.replications || []) r.cancel();
      this.report();
    }

    // What went wrong, in plain words.
    async problemOf(error) {
      const { server, name } = this.address;
      if (typeof error.status !== "number") return this.unreachable();
      if (error.status === 401 || error.status === 403) {
        const signedIn = await this.signedInAs();
        if (signedIn)
          return { kind: "denied", words: `The server lets ${signedIn} in, but not into the database ${name}: ask its administrator to make ${signedIn} a member.` };
        if (this.user) return { kind: "again", words: `The sign-in of ${this.user} has ended: sign in again to go on syncing with ${server}.` };
        return { kind: "signin", words: `Sign in to sync the records with ${server}.` };
      }
      if (error.status === 404)
        return { kind: "error", words: `${server} has no database ${name}: ask its administrator to set it up.` };
      return { kind: "error", words: `The server answered "${error.reason || error.message || error.status}"; the sync tries again.` };
    }

    // Offline, a server that does not answer, or one that answers but does not let this page's
    // address in (CORS): the browser tells the scripts none of this, so a request that needs no
    // permission tells the last two apart.
    async unreachable() {
      const { server, origin } = this.address;
      if (navigator.onLine === false) return { kind: "offline", words: "This device is offline: the records sync when it is back online." };
      try {
        await fetch(`${origin}/`, { mode: "no-cors", credentials: "omit", cache: "no-store" });
        return { kind: "cors", words: `${server} does not let this page in: its administrator must allow the address ${location.origin} (CORS).` };
      } catch {
        return { kind: "unreachable", words: `${server} cannot be reached: the records sync as soon as it answers.` };
      }
    }

    // The name the server knows this browser by, or null.
    async signedInAs() {
      try {
        const reply = await fetch(`${this.address.server}/_session`, { credentials: "include", headers: { Accept: "application/json" } });
        return reply.ok ? (await reply.json()).userCtx?.name ?? null : null;
      } catch {
        return null;
      }
    }

    // Signs in with CouchDB's session; the password goes to the server and nowhere else. Gives
    // null, or why the sign-in failed.
    async signIn(name, password) {
      let reply;
      try {
        reply = await fetch(`${this.address.server}/_session`, {
          method: "POST", credentials: "include",
          headers: { "Content-Type": "application/json", Accept: "application/json" },
          body: JSON.stringify({ name, password }),
        });
      } catch {
        return (await this.unreachable()).words;
      }
      if (reply.status === 401) return "The server refused the sign-in: the user name or the password is wrong.";
      if (!reply.ok) return `The server refused the sign-in (${reply.status} ${reply.statusText}).`;
      quietly(() => localStorage.setItem(this.userKey, name));
      this.start();
      return null;
    }

    async signOut() {
      quietly(() => localStorage.removeItem(this.userKey));
      try { await fetch(`${this.address.server}/_session`, { method: "DELETE", credentials: "include" }); } catch { /* signed out here */ }
      this.start();
    }

    // A record the server refuses (its design document found it no record of the application,
    // or the user may not write it) stays on this device; the user hears of it once.
    denied(error) {
      const id = error && error.id;
      if (this.refused.has(id)) return;
      this.refused.add(id);
      T.tell(`The server refused a record (${error.reason || error.message || "no reason given"}); it stays on this device.`);
    }

    // Changes stored here that the server does not have yet: the writes after the last one the
    // push has passed.
    pushedUpTo(seq) {
      quietly(() => localStorage.setItem(this.pushedKey, String(Math.max(seq, this.pushed()))));
      this.count();
    }
    pushed() { return Number(quietly(() => localStorage.getItem(this.pushedKey))) || 0; }

    // Counted a moment after a change, once for all the changes of that moment.
    count() {
      this.counting ??= setTimeout(async () => {
        this.counting = null;
        if (await this.recount()) this.report();
      }, 100);
    }

    // Reads how many writes the server lacks; true when the number changed.
    async recount() {
      const { update_seq: seq } = await this.store.db.info();
      const waiting = Math.max(0, seq - this.pushed());
      const changed = waiting !== this.waiting;
      this.waiting = waiting;
      return changed;
    }

    // { kind, mark, words }: what the title bar and the Sync dialog show.
    state() {
      const problem = navigator.onLine === false ? { kind: "offline", words: "This device is offline: the records sync when it is back online." }
                                                 : this.problems.get("push") || this.problems.get("pull");
      const waiting = this.waiting === 1 ? "1 change waits to be sent." : `${this.waiting} changes wait to be sent.`;
      const more = this.waiting ? ` ${waiting}` : "";
      if (problem) return { kind: problem.kind, mark: MARKS[problem.kind], words: problem.words + more };
      const catchingUp = this.replications && !this.pushCaughtUp;
      if (catchingUp) return { kind: "syncing", mark: "\u21bb", words: `Syncing with ${this.address.server}...` };
      if (this.active.size) return { kind: "syncing", mark: "\u21bb", words: `Syncing with ${this.address.server}...${more}` };
      if (this.waiting) return { kind: "waiting", mark: `${this.waiting} waiting`, words: waiting };
      return { kind: "synced", mark: "\u2713", words: `Synced with ${this.address.server}.` };
    }

    report() {
      const state = this.state();
      for (const fn of this.listeners) fn(state);
    }
  }

  const MARKS = { offline: "offline", unreachable: "no server", cors: "refused", signin: "sign in", again: "sign in again",
                  denied: "no access", error: "sync error" };

  T.Sync = Sync;
})(globalThis.Tesr = globalThis.Tesr || {});
