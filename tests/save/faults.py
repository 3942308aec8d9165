#!/usr/bin/env python3
"""Puts a save with progress through the faults a disk can give it, and checks for each what the game kept and
what it told the player.

    tests/save/faults.py PLAYTEST [--table]

A save is made by the play driver (gems, coins, three won orders, lives), each fault is applied to a copy of its
folder, and the game is started on it. The progress must all be there, but where the fault leaves nothing to
take it back from, and the player must be told whenever something was lost or cannot be saved. The last lines
are a table of fault, what was kept and what the player was told.
"""

import base64
import concurrent.futures
import contextlib
import fcntl
import hashlib
import json
import os
import random
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile

PLAYTEST = os.path.abspath(sys.argv[1])
MESSAGE = "GameNormalTips/Background/PropInfo"

PROGRESS = {
    "GEM": "150",
    "GOLD": "2300",
    "FINISHORDERDIC": '{"11":3,"21":2,"31":1}',
    "SIZEDELTAX": "1.5",
    "STRING_LIFE": "6",
}
SAVED = ["GEM", "GOLD", "FINISHORDERDIC", "SIZEDELTAX"]
NAMES = {"GEM": "gems", "GOLD": "coins", "FINISHORDERDIC": "won orders", "SIZEDELTAX": "a float",
         "STRING_LIFE": "lives"}

MAKE_SAVE = """set-saved ISAGREEPRIVACYPOLICY True
set-saved GEM 150
set-saved GOLD 2300
set-saved FINISHORDERDIC "{\\"11\\":3,\\"21\\":2,\\"31\\":1}"
set-saved SIZEDELTAX 1.5
set-plain STRING_LIFE 6
wait 1
restart
wait 1
restart
wait 1
"""

# Errors the faults make the game log; each fault's check is on what was kept and said, not on its log.
LOOK = """accept-errors damaged
accept-errors write
accept-errors copy
wait 2
{extra}print-saved GEM
print-saved GOLD
print-saved FINISHORDERDIC
print-saved SIZEDELTAX
print-saved STRING_LIFE
print {message}
"""


def run(data, script, settings=None, file_limit=None):
    """Runs the driver on the data folder; its exit code and output."""
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as f:
        f.write(script)
        path = f.name
    args = [PLAYTEST, "--data-dir", data]
    if settings:
        args += ["--settings", settings]
    limit = None
    if file_limit is not None:
        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit, file_limit))
    try:
        done = subprocess.run(args + [path], capture_output=True, text=True, timeout=90, preexec_fn=limit)
    finally:
        os.unlink(path)
    return done.returncode, done.stdout, done.stderr


def look(data, **kwargs):
    """What the game holds and shows after a start on the folder."""
    extra = kwargs.pop("extra", "")
    code, out, err = run(data, LOOK.format(message=MESSAGE, extra=extra), **kwargs)
    kept = {}
    told = ""
    lines = out.splitlines()
    for i, line in enumerate(lines):
        key, sep, value = line.partition(" = ")
        if sep and key in PROGRESS:
            kept[key] = value
        if line.startswith(MESSAGE + " shown "):
            told = " ".join([line[len(MESSAGE + " shown "):]] +
                            [x for x in lines[i + 1:] if not x.endswith("passed") and "passed (" not in x])
    return code, kept, told.strip(), err


def quoted(text):
    """A value as a script line takes it: in double quotes, its own quotes escaped."""
    return '"' + text.replace('"', '\\"') + '"'


def db(folder):
    return os.path.join(folder, "prefs.db")


def set_value(folder, key, sql_value, params=()):
    con = sqlite3.connect(db(folder))
    con.execute(f"UPDATE prefs SET value = {sql_value} WHERE key = ?", (*params, key))
    con.commit()
    con.close()


def stored(folder, key):
    con = sqlite3.connect(db(folder))
    row = con.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    con.close()
    return row[0] if row else None


def write_bytes(path, offset, data):
    with open(path, "r+b") as f:
        f.seek(offset)
        f.write(data)


def truncate(size):
    def fault(folder):
        with open(db(folder), "r+b") as f:
            f.truncate(size if size >= 0 else os.path.getsize(db(folder)) // 2)
    return fault


def random_bytes(offset):
    def fault(folder):
        size = os.path.getsize(db(folder))
        where = offset if offset >= 0 else size + offset
        write_bytes(db(folder), max(0, where), random.Random(offset).randbytes(64))
    return fault


def zero_header(folder):
    write_bytes(db(folder), 0, bytes(100))


def folder_in_place(folder):
    os.remove(db(folder))
    os.mkdir(db(folder))


def newest_copy_too(folder):
    write_bytes(db(folder), 0, random.Random(1).randbytes(4096))
    write_bytes(db(folder) + ".good", 0, random.Random(2).randbytes(4096))


def flip_base64(key):
    def fault(folder):
        text = stored(folder, key)
        middle = len(text) // 2
        text = text[:middle] + ("B" if text[middle] == "A" else "A") + text[middle + 1:]
        set_value(folder, key, "?", (text,))
    return fault


def sql(key, value):
    return lambda folder: set_value(folder, key, value)


def reencrypted(key, clear, source):
    """The value of `key` becomes `clear`, encrypted as the game encrypts: taken from a save where the driver
    wrote it."""
    def fault(folder):
        set_value(folder, key, "?", (source[clear],))
    return fault


def check(name, fault, expect_all=True, expect_told=True, **kwargs):
    return (name, fault, expect_all, expect_told, kwargs)


def same(key, value):
    """A dictionary's entries may come back in another order."""
    if key == "FINISHORDERDIC":
        try:
            return json.loads(value) == json.loads(PROGRESS[key])
        except (TypeError, ValueError):
            return False
    return value == PROGRESS[key]


def summary(kept):
    lost = [NAMES[k] for k in PROGRESS if not same(k, kept.get(k))]
    if not lost:
        return "all progress"
    return "all but " + ", ".join(lost)


def main():
    work = tempfile.mkdtemp(prefix="ladle-faults-")
    try:
        sys.exit(put_through_faults(work))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def put_through_faults(work):
    base = os.path.join(work, "base")
    code, out, err = run(base, MAKE_SAVE)
    if code != 0:
        print(f"the save could not be made: {err}", file=sys.stderr)
        return 1

    # Encrypted texts for the damaged values, made by the game itself.
    cipher_dir = os.path.join(work, "cipher")
    clears = ["[1,2]", "NaN", "-50", '{"11":3,"21":"x","31":1}']
    script = "".join(f"set-saved T{i} {quoted(c)}\n" for i, c in enumerate(clears)) + "wait 0.1\n"
    run(cipher_dir, script)
    cipher = {c: stored(cipher_dir, f"T{i}") for i, c in enumerate(clears)}

    cases = [
        check("cut to 50 bytes", truncate(50)),
        check("cut to 4096 bytes", truncate(4096)),
        check("cut to 16384 bytes", truncate(16384), expect_told=None),  # the file may be smaller
        check("cut to half", truncate(-1)),
        check("emptied", truncate(0)),
        check("header zeroed", zero_header),
        check("random bytes at 0", random_bytes(0)),
        # Random bytes may fall where the file keeps nothing: then nothing is lost and there is nothing to say.
        check("random bytes at 1024", random_bytes(1024), expect_told=None),
        check("random bytes at 4096", random_bytes(4096), expect_told=None),
        check("random bytes 200 from the end", random_bytes(-200), expect_told=None),
        check("the file and its newest copy", newest_copy_too),
        check("a folder in its place", folder_in_place),
        check("GEM: a Base64 character changed", flip_base64("GEM")),
        check("GEM: not Base64", sql("GEM", "'%%% not base64 %%%'")),
        check("GEM: an INTEGER", sql("GEM", "5")),
        check("GEM: a BLOB", sql("GEM", "x'00ff'")),
        check("GEM: negative", reencrypted("GEM", "-50", cipher)),
        check("GOLD: a JSON list", reencrypted("GOLD", "[1,2]", cipher)),
        check("SIZEDELTAX (float): NaN", reencrypted("SIZEDELTAX", "NaN", cipher)),
        check("FINISHORDERDIC: Base64 of garbage",
              sql("FINISHORDERDIC", "'" + base64.b64encode(random.Random(3).randbytes(32)).decode() + "'")),
        check("FINISHORDERDIC: one bad entry", reencrypted("FINISHORDERDIC", '{"11":3,"21":"x","31":1}', cipher)),
        check("STRING_LIFE (plain): -4", sql("STRING_LIFE", "-4")),
        check("STRING_LIFE (plain): 40", sql("STRING_LIFE", "40")),
    ]

    def one(case):
        name, fault, expect_all, expect_told, kwargs = case
        folder = os.path.join(work, hashlib.md5(name.encode()).hexdigest())
        shutil.copytree(base, folder)
        fault(folder)
        code, kept, told, err = look(folder, **kwargs)
        problems = []
        if code != 0:
            problems.append(f"the game failed: {err.strip()}")
        if expect_all and summary(kept) != "all progress":
            problems.append(f"lost {summary(kept)}")
        if expect_told and not told:
            problems.append("the player was not told")
        return name, summary(kept), told or "nothing", problems

    rows = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        rows = list(pool.map(one, cases))
    rows += refused_starts(work, base)
    rows.append(file_limit(work, base))
    rows.append(full_disk(work, base))
    rows.append(read_only_disk(work, base))

    failed = False
    print("| fault | kept | the player was told |")
    print("| --- | --- | --- |")
    for name, kept, told, problems in rows:
        print(f"| {name} | {kept} | {told} |")
        for p in problems:
            failed = True
            print(f"FAULT {name}: {p}", file=sys.stderr)
    return 1 if failed else 0


def refused_starts(work, base):
    """Starts that cannot go on: each is refused with its reason in plain words, and the save is left as it was."""
    rows = []

    def refused(name, prepare, said, settings=None):
        folder = os.path.join(work, "refused-" + hashlib.md5(name.encode()).hexdigest())
        shutil.copytree(base, folder)
        held = prepare(folder)
        before = open(db(folder), "rb").read()
        code, out, err = run(folder, "wait 1\n", settings=settings)
        reason = err.strip().split("did not open: ", 1)[-1]
        problems = []
        if code == 0:
            problems.append("the game started")
        if said not in reason:
            problems.append(f"not said plainly: {err.strip()}")
        if open(db(folder), "rb").read() != before:
            problems.append("the save was changed")
        if held:
            held.close()
        rows.append((name, "the file untouched" if not problems else "?", "refused at start: " + reason, problems))

    def another_game(folder):
        lock = open(os.path.join(folder, "prefs.lock"), "w")
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return lock

    def lock_is_a_folder(folder):
        os.remove(os.path.join(folder, "prefs.lock"))
        os.mkdir(os.path.join(folder, "prefs.lock"))

    refused("another game on the folder", another_game, "already running")
    refused("its lock cannot be opened", lock_is_a_folder, "cannot be opened")
    def settings(name, text):
        path = os.path.join(work, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    refused("another aesKey", lambda folder: None, 'another "aesKey"',
            settings=settings("other-key.json", '{"aesKey": "SomeOtherKey0123"}'))
    refused("an aesKey of the wrong length", lambda folder: None, "must be 16 characters long",
            settings=settings("short-key.json", '{"aesKey": "short"}'))
    return rows


def file_limit(work, base):
    folder = os.path.join(work, "file-limit")
    shutil.copytree(base, folder)
    code, kept, told, err = look(folder, file_limit=1024, extra="corrupt DISKPROBE 1\nwait 1\n")
    problems = []
    if code != 0:
        problems.append(f"the game ended with {code}: {err.strip()}")
    if not told:
        problems.append("the player was not told")
    code, kept, _, err = look(folder)
    if summary(kept) != "all progress":
        problems.append(f"lost {summary(kept)}")
    return "a file-size limit of 1 KB", summary(kept), told or "nothing", problems


@contextlib.contextmanager
def small_disk(work, base, name):
    """The save's folder on a tmpfs a little larger than it; None where the machine refuses to mount one."""
    mount = os.path.join(work, name)
    os.mkdir(mount)
    size = sum(os.path.getsize(os.path.join(base, f)) for f in os.listdir(base)) + 256 * 1024
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", mount], capture_output=True,
                          text=True)
    if done.returncode != 0:
        print(f"{name}: skipped, the machine refuses to mount a small disk ({done.stderr.strip()})")
        yield None
        return
    try:
        shutil.copytree(base, os.path.join(mount, "save"))
        yield os.path.join(mount, "save")
    finally:
        subprocess.run(["umount", mount])


def read_only_disk(work, base):
    with small_disk(work, base, "read-only-disk") as folder:
        if not folder:
            return "a read-only disk (skipped: no mount)", "-", "-", []
        subprocess.run(["mount", "-o", "remount,ro", os.path.dirname(folder)], check=True)
        code, out, err = run(folder, "wait 1\n")
        reason = err.strip().split("did not open: ", 1)[-1]
        problems = [] if code != 0 and "read-only" in reason else [f"not refused plainly: {err.strip()}"]
        return "a read-only disk", "the file untouched", "refused at start: " + reason, problems


def full_disk(work, base):
    with small_disk(work, base, "small-disk") as folder:
        if not folder:
            return "a full disk (skipped: no mount)", "-", "-", []
        filler = os.path.join(os.path.dirname(folder), "filler")
        with open(filler, "wb", buffering=0) as f:
            try:
                while True:
                    f.write(bytes(4096))
            except OSError:
                pass  # the disk is full
        code, kept, told, err = look(folder, extra="corrupt DISKPROBE 1\nwait 1\n")
        problems = []
        if code != 0:
            problems.append(f"the game failed: {err.strip()}")
        if not told:
            problems.append("the player was not told")
        os.remove(filler)
        code, kept, _, err = look(folder)
        if summary(kept) != "all progress":
            problems.append(f"lost {summary(kept)}")
        return "a full disk (small tmpfs)", summary(kept), told or "nothing", problems


if __name__ == "__main__":
    main()
