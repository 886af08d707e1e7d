"""The Python client of the game's headless driver (`tamu --headless --script -`), shared by
the tour (tests/tour), the shots (tools/shots) and the driver's own test.

    from tamu_driver import HeadlessGame
    with HeadlessGame("build/src/tamu", data_dir, seed=7) as game:
        game.wait(1)
        game.tap(360, 630, wait=0.7)     # Start, then 0.7 s of play
        nodes = game.dump()              # the scene tree, one dict a node, in tree order

One game process runs for the object's life; each command is written on its standard input
and its reply read back: `{"ok": ...}` for a command, the node lines and `{"end": true}`
for `dump`. A reply `{"error": ...}`, or the program stopping, raises DriverError naming the
command. The helpers below find things on screen from a dump the way a child finds them:
by picture frame, by text, by the answer a question shows.
"""
import json
import re
import subprocess


class DriverError(RuntimeError):
    pass


class HeadlessGame:
    def __init__(self, tamu, data_dir, seed, extra_args=()):
        self.p = subprocess.Popen([tamu, "--headless", "--seed", str(seed), "--data-dir", data_dir]
                                  + list(extra_args) + ["--script", "-"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cmd(self, line):
        """Runs one script command: its reply, or the list of nodes of a dump."""
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        nodes = []
        while True:
            out = self.p.stdout.readline()
            if not out:
                raise DriverError("tamu stopped at: " + line)
            obj = json.loads(out)
            if "error" in obj:
                raise DriverError("%s: %s" % (line, obj["error"]))
            if "ok" in obj:
                return obj
            if obj.get("end"):
                return nodes
            nodes.append(obj)

    def dump(self):
        return self.cmd("dump")

    def wait(self, seconds):
        self.cmd("wait %g" % seconds)

    def tap(self, x, y, wait=None):
        """A tap at design coordinates, then `wait` seconds of play when given."""
        self.cmd("tap %d %d" % (x, y))
        if wait is not None:
            self.wait(wait)

    def shot(self, path):
        self.cmd("shot " + path)

    def close(self):
        if not self.p.stdin.closed:
            self.p.stdin.close()
        self.p.wait()
        self.p.stdout.close()


def subtree(nodes, i):
    """The nodes below nodes[i] in a dump (which lists a tree depth first)."""
    d = nodes[i]["depth"]
    j = i + 1
    while j < len(nodes) and nodes[j]["depth"] > d:
        j += 1
    return nodes[i + 1:j]


def tap_frame(game, frame, wait=None):
    """Taps the first visible node showing the sprite frame `frame`."""
    for n in game.dump():
        if n.get("frame") == frame and n["visible"]:
            game.tap(n["x"], n["y"], wait)
            return
    raise DriverError("no " + frame)


def tap_row(game, number, wait=None):
    """Taps row `number` of a chapter list ("3. " is its number's label)."""
    for n in game.dump():
        if n.get("text") == "%d. " % number:
            game.tap(300, n["y"], wait)
            return
    raise DriverError("row %d is not on screen" % number)


QUESTION_PLATE_TAG = 121


def shown_answer(nodes):
    """The answer of the counting or ball question on screen (its fruit on the plate, or the
    sum of the numbers on its balls), or None for another kind."""
    for i, n in enumerate(nodes):
        if n.get("tag") != QUESTION_PLATE_TAG:
            continue
        inside = subtree(nodes, i)
        d = n["depth"]
        fruit = [m for m in inside if m["depth"] == d + 1 and re.fullmatch(r"f\d\.png", m.get("frame", ""))]
        if fruit:
            return len(fruit)
        balls = [m for m in inside if m["depth"] == d + 2 and m.get("text", "").isdigit()]
        if balls:
            return sum(int(m["text"]) for m in balls)
    return None


def answer_buttons(nodes):
    """(x, y, text) of every answer button of the quiz question on screen."""
    out = []
    for i, n in enumerate(nodes):
        if n["class"] == "MyOptionItem":
            texts = [m["text"] for m in subtree(nodes, i) if "text" in m]
            out.append((n["x"], n["y"], texts[0] if texts else ""))
    return out


def pad_keys(nodes):
    """{key: (x, y)} of the number pad on screen ("0" ... "9", "erase", "ok"), or {} when the
    question is answered by picking. A digit key holds its digit as a label; of the other two,
    the rub-out key comes first in reading order, OK last."""
    keys, others = {}, []
    for i, n in enumerate(nodes):
        if n["class"] != "PadKey":
            continue
        texts = [m["text"] for m in subtree(nodes, i) if "text" in m]
        if texts:
            keys[texts[0]] = (n["x"], n["y"])
        else:
            others.append((n["x"], n["y"]))
    if len(others) == 2:
        keys["erase"], keys["ok"] = others
    return keys


def write_on_pad(game, number, wait=None):
    """Writes `number` on the number pad on screen, a key at a time, and presses OK."""
    keys = pad_keys(game.dump())
    if not keys:
        raise DriverError("no number pad on screen")
    for digit in str(number):
        game.tap(*keys[digit], wait=0.1)
    game.tap(*keys["ok"], wait=wait)


def count_by_touch(game, wait=0.2):
    """Taps every object on screen that is counted by touching (CountSpot), in the order the
    dump lists them, and answers how many there were."""
    spots = [(n["x"], n["y"]) for n in game.dump() if n["class"] == "CountSpot"]
    for x, y in spots:
        game.tap(x, y, wait=wait)
    return len(spots)


def tap_answer(game, right, wait=None):
    """Taps the right answer button of the question on screen, or a wrong one."""
    nodes = game.dump()
    answer = shown_answer(nodes)
    for x, y, text in answer_buttons(nodes):
        if (text == str(answer)) == right:
            game.tap(x, y, wait)
            return
    raise DriverError("no %s button" % ("right" if right else "wrong"))
