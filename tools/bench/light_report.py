#!/usr/bin/python3
"""How light the game runs, as a table: in a real window on a virtual display without a
GPU (Xvfb, 540 x 960, sound off), beside a bare SDL2 program of ours drawing the same
sprites every frame (tests/bench/bare), plus the peak memory and the worst frame of a
scripted play through both modes and the web build's first frame in headless Chromium.

    tools/bench/light_report.py [BUILD_DIR]        (default: build; needs Xvfb, xdotool)

Figures: CPU as % of one core over 10 s; ms of CPU per drawn frame; VmHWM of the scripted
play, headless (every frame drawn as a window would) and in the window (the same script
played with xdotool in real time); the worst frame per screen of the play in the window,
timed as an observer sees it (from one presented frame to the next, less the time the
loop slept: input handling and callbacks included); time from the program's start to its
first frame in the window, as the game logs it.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
TAMU = os.path.join(BUILD, "src", "tamu")
BARE = os.path.join(BUILD, "tests", "tamu_bare_sprites")
WIDTH, HEIGHT = 540, 960
SCALE = WIDTH / 720
MEASURE = 10.0
TICK = os.sysconf("SC_CLK_TCK")

# Each screen: the taps (design units) that lead to it from the title, and the wait after
# each; "settle" is the wait before measuring.
SCREENS = [
    ("title (ball, snow)", [], 4),
    ("grade selection (snow)", [(360, 630)], 3),
    ("chapter list (still)", [(360, 630), (530, 950)], 3),
    ("level map (settled)", [(360, 630), (165, 950)], 3),
    ("quiz question (clock)", [(360, 630), (530, 950), (360, 1072)], 7),
    ("crossword board", [(360, 630), (165, 950), (135, 1031)], 4),
]


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def vm_hwm_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        m = re.search(r"VmHWM:\s+(\d+)", f.read())
    return int(m.group(1)) / 1024


class Display:
    def __init__(self):
        self.number = 90 + os.getpid() % 100
        self.proc = subprocess.Popen(["Xvfb", ":%d" % self.number, "-screen", "0", "1200x1400x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.env = dict(os.environ, DISPLAY=":%d" % self.number, SDL_AUDIODRIVER="dummy")

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def game_window(display):
    wid = subprocess.run(["xdotool", "search", "--name", "^Tamu$"], env=display.env, capture_output=True,
                         text=True).stdout.split()
    if not wid:
        raise SystemExit("light_report: no game window")
    return wid[0]


def move_to(display, wid, x, y):
    """The pointer onto design point (x, y) of the window."""
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(int(x * SCALE)), str(int((1280 - y) * SCALE))],
                   env=display.env)


def click(display, x, y):
    wid = game_window(display)
    move_to(display, wid, x, y)
    subprocess.run(["xdotool", "click", "1"], env=display.env)


def measure_game(display, taps, settle, data):
    log = os.path.join(data, "frames.txt")
    out = open(os.path.join(data, "out.txt"), "w")
    p = subprocess.Popen([TAMU, "--data-dir", data, "--frame-log", log], env=display.env, stdout=out, stderr=out)
    time.sleep(3)
    for x, y in taps:
        click(display, x, y)
        time.sleep(2.5)
    time.sleep(settle)
    frames0 = sum(1 for line in open(log) if not line.rstrip().endswith("\t0"))
    c0 = cpu_seconds(p.pid)
    time.sleep(MEASURE)
    c1 = cpu_seconds(p.pid)
    frames1 = sum(1 for line in open(log) if not line.rstrip().endswith("\t0"))
    hwm = vm_hwm_mb(p.pid)
    p.terminate()
    p.wait()
    out.close()
    first = re.search(r"first frame on screen (\d+) ms", open(os.path.join(data, "out.txt")).read())
    drawn = frames1 - frames0
    cpu = c1 - c0
    return {"cpu": cpu * 100 / MEASURE, "ms": cpu * 1000 / drawn if drawn else 0.0, "frames": drawn,
            "hwm": hwm, "first": int(first.group(1)) if first else None}


def draw_list(taps, settle, path):
    lines = ["wait 3"]
    for x, y in taps:
        lines += ["tap %d %d" % (x, y), "wait 2.5"]
    lines += ["wait %g" % settle, "drawlist " + path]
    subprocess.run([TAMU, "--headless", "--script", "-"], input="\n".join(lines) + "\n", text=True,
                   capture_output=True, check=True)


def measure_bare(display, path):
    out = subprocess.run([BARE, path, str(MEASURE), str(WIDTH), str(HEIGHT)], env=display.env, capture_output=True,
                         text=True, check=True).stdout
    m = re.search(r"cpu_ms_per_frame ([\d.]+) cpu_percent ([\d.]+) sprites (\d+)", out)
    return {"ms": float(m.group(1)), "cpu": float(m.group(2)), "sprites": int(m.group(3))}


def play_script():
    """Quiz chapter 1 of grade 1 and of grade 2, then crossword levels 200, 101 and 1 (the
    map opens on the page of the level reached; a swipe to the right shows the page before)."""
    to_grades = ["wait 3", "tap 360 630", "wait 2.5"]
    lines = list(to_grades)
    for grade_button in ((530, 950), (165, 550)):
        lines += ["tap %d %d" % grade_button, "wait 2.5", "tap 360 1072", "wait 12", "back", "wait 2.5", "back",
                  "wait 2.5"]
    for spot, pages_back in (((585, 881), 0), ((135, 881), 4), ((135, 1031), 8)):
        lines += ["tap 165 950", "wait 2.5"]
        lines += ["drag 100 700 650 700 0.3", "wait 1"] * pages_back
        lines += ["tap %d %d" % spot, "wait 4", "dump", "back", "wait 2.5"]
    return "\n".join(lines) + "\n"


PLAY_SETTINGS = "tamu-settings 1\nb Torvi_Data_Existed_kora 1\ni kora_passNum 200\ni kora_Score 60\nend 3\n"


def worst_frames(log):
    worst = {}
    for line in open(log):
        screen, ms, _ = line.split("\t")
        worst[screen] = max(worst.get(screen, 0.0), float(ms))
    return worst


def scripted_play(data):
    """Quiz chapter 1 of grade 1 and of grade 2, crossword levels 200, 101 and 1."""
    with open(os.path.join(data, "settings.txt"), "w") as f:
        f.write(PLAY_SETTINGS)
    log = os.path.join(data, "play_frames.txt")
    r = subprocess.run(["/usr/bin/time", "-f", "%M", TAMU, "--headless", "--data-dir", data, "--frame-log", log,
                        "--script", "-"], input=play_script(), text=True, capture_output=True)
    peak = int(r.stderr.strip().splitlines()[-1]) / 1024
    return peak, worst_frames(log), r.stdout.count('"class":"kora_GameLayer"') == 3


def window_play(display, data):
    """The same play in the window, in real time: taps and drags with xdotool, back as the
    Escape key. Returns the peak memory and the worst frame per screen as the window's
    frame log times them."""
    with open(os.path.join(data, "settings.txt"), "w") as f:
        f.write(PLAY_SETTINGS)
    log = os.path.join(data, "window_frames.txt")
    out = open(os.path.join(data, "window_out.txt"), "w")
    p = subprocess.Popen([TAMU, "--data-dir", data, "--frame-log", log], env=display.env, stdout=out, stderr=out)
    try:
        for line in play_script().splitlines():
            word, *args = line.split()
            if word == "wait":
                time.sleep(float(args[0]))
            elif word == "tap":
                click(display, int(args[0]), int(args[1]))
            elif word == "back":
                subprocess.run(["xdotool", "key", "Escape"], env=display.env)
            elif word == "drag":
                drag(display, *(float(a) for a in args))
        peak = vm_hwm_mb(p.pid)
    finally:
        p.terminate()
        p.wait()
        out.close()
    return peak, worst_frames(log)


def drag(display, x0, y0, x1, y1, seconds):
    wid = game_window(display)
    steps = 10
    move_to(display, wid, x0, y0)
    subprocess.run(["xdotool", "mousedown", "1"], env=display.env)
    for i in range(1, steps + 1):
        move_to(display, wid, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
        time.sleep(seconds / steps)
    subprocess.run(["xdotool", "mouseup", "1"], env=display.env)


def web_first_frame():
    script = os.path.join(ROOT, "tests", "web", "first_frame.mjs")
    site = os.path.join(ROOT, "build-web", "site")
    if not (os.path.exists(script) and os.path.isdir(site)):
        return None
    r = subprocess.run(["node", script, site], cwd=os.path.dirname(script), capture_output=True, text=True)
    m = re.search(r"first_frame_ms ([\d.]+) tab_mb ([\d.]+)", r.stdout)
    return (float(m.group(1)), float(m.group(2))) if m else None


def main():
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit("light_report: %s is missing (tools/install-deps.sh)" % tool)
    display = Display()
    rows = []
    firsts = []
    try:
        for name, taps, settle in SCREENS:
            with tempfile.TemporaryDirectory() as data:
                game = measure_game(display, taps, settle, data)
                dl = os.path.join(data, "drawlist.txt")
                draw_list(taps, settle, dl)
                bare = measure_bare(display, dl)
            if game["first"] is not None:
                firsts.append(game["first"])
            rows.append((name, game, bare))
        with tempfile.TemporaryDirectory() as data:
            window_peak, window_worst = window_play(display, data)
    finally:
        display.close()
    with tempfile.TemporaryDirectory() as data:
        peak, worst, reached = scripted_play(data)
    print("| screen (window 540 x 960, no GPU) | CPU, % of a core | ms CPU a drawn frame | frames drawn in 10 s "
          "| bare SDL2: ms a frame | bare SDL2: CPU % | sprites | peak memory (window) |")
    print("|---|---|---|---|---|---|---|---|")
    for name, g, b in rows:
        print("| %s | %.1f | %.2f | %d | %.2f | %.1f | %d | %.0f MB |" % (
            name, g["cpu"], g["ms"], g["frames"], b["ms"], b["cpu"], b["sprites"], g["hwm"]))
    print()
    print("| figure | value |")
    print("|---|---|")
    print("| first title frame in a window (median of %d starts) | %s ms |" % (
        len(firsts), sorted(firsts)[len(firsts) // 2] if firsts else "?"))
    print("| peak memory (VmHWM) of the scripted play: quiz grade 1 and 2, crossword 200, 101, 1%s | %.1f MB |" % (
        "" if reached else " (did not reach the board)", peak))
    print("| peak memory (VmHWM) of the same play in the window | %.1f MB |" % window_peak)
    for screen, ms in sorted(window_worst.items()):
        print("| worst frame in the window, as an observer times it, %s | %.1f ms (headless: %.1f) |" % (
            screen, ms, worst.get(screen, 0.0)))
    web = web_first_frame()
    if web:
        print("| web: first title frame in headless Chromium | %.0f ms |" % web[0])
        print("| web: tab memory | %.0f MB |" % web[1])
    else:
        print("| web: first frame | not measured (build-web/site or tests/web/first_frame.mjs missing) |")


if __name__ == "__main__":
    main()
