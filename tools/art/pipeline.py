"""Where the picture scripts write: the runtime assets and the frames waiting for a sheet.

tools/make_assets.sh sets TAMU_ASSETS and TAMU_FRAMES; run alone, a script writes to
the repository's assets/ and to build/asset-frames/.
"""
import os
import subprocess

_REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.environ.get("TAMU_ASSETS") or os.path.join(_REPO, "assets")
FRAMES = os.environ.get("TAMU_FRAMES") or os.path.join(_REPO, "build", "asset-frames")
PACKER = os.path.join(_REPO, "tools", "pack_sheet.py")


def asset(name):
    """Path of a runtime file, e.g. asset("start.png") or asset("kora/abg.jpg")."""
    path = os.path.join(ASSETS, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def frame(sheet, name):
    """Path where a frame of the sheet (e.g. "res", "optbg.png") waits to be packed."""
    path = os.path.join(FRAMES, sheet, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def pack(sheet, names, max_page=2048, max_width=1024, alone=()):
    """Packs the listed frames of a sheet into assets/<sheet>.plist and its pages
    (<sheet>.png, <sheet>-2.png ...), each at most max_width x max_page pixels: a page
    is decoded whole, so pages stay small. Frames in `alone` get a page of their own,
    exactly their size (a full-screen background would leave a power-of-two page half
    empty)."""
    alone_args = [arg for name in alone for arg in ("--alone", name)]
    subprocess.run(["/usr/bin/python3", PACKER, "--root", os.path.join(FRAMES, sheet),
                    "--out", os.path.join(ASSETS, sheet), "--max-page", str(max_page),
                    "--max-width", str(max_width)] + alone_args + list(names), check=True)
