#!/usr/bin/python3
"""Mock-ups of the screens and a contact sheet, for checking the pictures by eye.

    preview.py OUT_DIR

Places the generated pictures where the game shows them (positions in game units,
y upwards, pictures centred) and writes one PNG per screen plus contact.png with
every picture of assets/. Not part of the build; nothing here is shipped.
"""
import os
import plistlib
import subprocess
import sys
import tempfile

from pipeline import ASSETS

CONVERT = "/usr/bin/convert"
MONTAGE = "/usr/bin/montage"


def size_of(path):
    out = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], capture_output=True, text=True,
                         check=True).stdout.split()
    return int(out[0]), int(out[1])


class Sheets:
    """Cuts frames out of the packed sheets so mock-ups can use them like files."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.frames = {}
        for sheet in ("res", "resFinishDlg"):
            plist = os.path.join(ASSETS, sheet + ".plist")
            if not os.path.exists(plist):
                continue
            with open(plist, "rb") as fh:
                data = plistlib.load(fh)
            for name, info in data["frames"].items():
                self.frames[name] = (os.path.join(ASSETS, sheet + ".png"), info["frame"])

    def path(self, name):
        """A frame of the loaded sheets, or with "file:" in front always the plain file."""
        if name.startswith("file:"):
            return os.path.join(ASSETS, name[5:])
        if name in self.frames:
            tex, rect = self.frames[name]
            nums = [int(v) for v in rect.replace("{", "").replace("}", "").split(",")]
            out = os.path.join(self.tmp, "frame_" + name.replace("/", "_"))
            if not os.path.exists(out):
                subprocess.run([CONVERT, tex, "-crop", "%dx%d+%d+%d" % (nums[2], nums[3], nums[0], nums[1]),
                                "+repage", out], check=True)
            return out
        return os.path.join(ASSETS, name)


def mock(out, base, items, sheets, size=(720, 1280)):
    """items: (name, x, y[, scale]) with (x, y) the centre in game units."""
    cmd = [CONVERT, "-size", "%dx%d" % size, "xc:black"]
    if base and os.path.exists(sheets.path(base)):
        cmd += [sheets.path(base), "-gravity", "center", "-composite", "-gravity", "northwest"]
    for item in items:
        name, x, y = item[:3]
        scale = item[3] if len(item) > 3 else 1.0
        p = sheets.path(name)
        if not os.path.exists(p):
            print("preview: missing", name)
            continue
        w, h = size_of(p)
        w2, h2 = int(w * scale), int(h * scale)
        cmd += ["(", p, "-resize", "%dx%d!" % (w2, h2), ")", "-geometry",
                "+%d+%d" % (x - w2 / 2, size[1] - y - h2 / 2), "-composite"]
    cmd.append(out)
    subprocess.run(cmd, check=True)


def label(cmd_items, text, x, y, size, colour):
    cmd_items.append(("label", text, x, y, size, colour))


def with_labels(path, labels):
    """Draws game text labels (centred at game (x, y)) on a mock-up."""
    if not labels:
        return
    cmd = [CONVERT, path, "-font", "Liberation-Sans-Bold"]
    for text, x, y, size, colour, anchor in labels:
        gravity_x = x if anchor == "left" else x
        cmd += ["-fill", colour, "-pointsize", str(size)]
        if anchor == "left":
            cmd += ["-gravity", "northwest", "-annotate", "+%d+%d" % (gravity_x, 1280 - y - size), text]
        else:
            cmd += ["-gravity", "center", "-annotate", "%+d%+d" % (x - 360, 640 - y), text]
    cmd.append(path)
    subprocess.run(cmd, check=True)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "/tmp/tamu-preview"
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        sh = Sheets(tmp)
        screens = {
            "title": ("start.png", [("start_btn1_android.png", 360, 630), ("quit1.png", 360, 510),
                                    ("qiu.png", 360, 1060), ("xxl.png", 360, 810), ("userLine.png", 80, 195),
                                    ("music_on_btn1.png", 300, 195), ("mark_btn1.png", 420, 195)], []),
            "grades": ("abg1.jpg", [("grade0_btn1.png", 165, 950), ("grade1_btn1.png", 530, 950),
                                    ("grade2_btn2.png", 165, 550), ("up1.png", 60, 1200)],
                       [("1/200", 135, 774, 32, "yellow", "c"), ("1/27", 500, 774, 32, "yellow", "c"),
                        ("1/27", 135, 374, 32, "yellow", "c")]),
            "list": ("abg.jpg", [("page1.png", 360, 1205), ("page_title2.png", 360, 1205), ("up1.png", 60, 1209)] +
                     [("item_bg1.png" if r < 3 else "item_bg_dis.png", 360, 1136 - 123 * r - 64) for r in range(8)] +
                     [("file:star%d.png" % (3 - r if r < 3 else 0), 610, 1136 - 123 * r - 63) for r in range(8)],
                     [l for r in range(3) for l in (
                         ("Count the apples", 130, 1136 - 123 * r - 63, 33, "white", "left"),
                         ("%d." % (r + 1), 55, 1136 - 123 * r - 83, 33, "white", "left"),
                         ("Best Score -- 935", 130, 1136 - 123 * r - 108, 24, "white", "left"))] +
                     [("%d." % (r + 1), 55, 1136 - 123 * r - 83, 33, "black", "left") for r in range(3, 8)]),
            "dialogs": ("start.png", [("goodmarkDlg.png", 360, 280), ("goodmark_cancel.png", 360, 70 + 90 + 40),
                                      ("goodmark_ok.png", 360, 70 + 90 - 41), ("myLogo.png", 360, 900)], []),
            "agreement": ("agreement.jpg", [("know.png", 630, 170)],
                          [("By using Tamu you agree that this", 20, 1200, 30, "#383838", "left"),
                           ("is a game for learning maths.", 20, 1160, 30, "#383838", "left")]),
            "quiz": ("gm_bg.png", [("mbar.png", 360, 1235), ("up1.png", 45, 1238, 0.8), ("pan.png", 360, 820),
                                   ("optbg.png", 180, 353), ("optbg_t.png", 540, 353), ("optbg_f.png", 180, 203),
                                   ("optbg.png", 540, 203), ("false.png", 600, 1220, 0.4),
                                   ("false.png", 650, 1220, 0.4)],
                     [("12", 180, 353, 36, "white", "c"), ("13", 540, 353, 36, "white", "c"),
                      ("14", 180, 203, 36, "white", "c"), ("15", 540, 203, 36, "white", "c"),
                      ("How many apples are there?", 360, 1180, 45, "white", "c")]),
            "quiz3": ("gm_bg.png", [("mbar.png", 360, 1235), ("pan.png", 360, 820), ("optbg3.png", 120, 213),
                                    ("optbg3_t.png", 360, 213), ("optbg3_f.png", 600, 213)], []),
            "quiz6": ("gm_bg.png", [("mbar.png", 360, 1235), ("pan.png", 360, 820), ("optbg2.png", 120, 353),
                                    ("optbg2_t.png", 360, 353), ("optbg2_f.png", 600, 353),
                                    ("optbg2.png", 120, 203), ("optbg2.png", 360, 203), ("optbg2.png", 600, 203)],
                      []),
            "intro": ("gm_bg.png", [("mbar.png", 360, 1235), ("szd_1.png", 360, 450), ("str1.png", 360, 1050),
                                    ("1-a.png", 360, 750)],
                      [("7", 360, 1050 - 100 + 46, 90, "yellow", "c"),
                       ("< Count the apples >", 360, 960, 60, "yellow", "c")]),
            "result": ("gm_bg.png", [("finish_bg.png", 360, 640), ("txt_sudu.png", 300, 1020),
                                     ("txt_cuo.png", 300, 950), ("txt_score.png", 300, 880),
                                     ("txt_lishi.png", 300, 810), ("txt_allstar.png", 300, 740),
                                     ("false2s.png", 500, 954), ("star1.png", 300, 1090), ("star1.png", 360, 1090),
                                     ("star2.png", 420, 1090), ("yes_4.png", 360, 580, 0.48),
                                     ("restart.png", 225, 400), ("next_btn.png", 495, 400),
                                     ("dlgup1.png", 220, 240), ("dlgmark_btn1.png", 360, 240),
                                     ("dlgshare_btn1.png", 500, 240)], []),
            "gameover": ("gm_bg.png", [("finish_bg.png", 360, 640), ("over1.png", 360, 1150),
                                       ("txt_sudu.png", 300, 1020), ("false3s.png", 500, 954),
                                       ("restart.png", 360, 400)], []),
        }
        for name, (base, items, labels) in screens.items():
            out = os.path.join(out_dir, name + ".png")
            mock(out, base, items, sh)
            with_labels(out, labels)
        # Contact sheet of every plain picture and every frame
        pics = []
        for base, _, files in os.walk(ASSETS):
            for fn in sorted(files):
                if fn.endswith((".png", ".jpg")) and fn not in ("res.png", "resFinishDlg.png"):
                    pics.append(os.path.join(base, fn))
        pics += [sh.path(n) for n in sorted(sh.frames)]
        subprocess.run([MONTAGE] + sorted(pics) + ["-background", "#888888", "-geometry", "160x160+6+6",
                                                   "-tile", "10x", "-label", "%t",
                                                   os.path.join(out_dir, "contact.png")], check=True)
    print("preview: written to", out_dir)


if __name__ == "__main__":
    main()
