#!/usr/bin/python3
"""Packs PNG frames into a sprite sheet: NAME.plist (property list, format 2) and its
pictures, NAME.png and, when the frames need more than one page, NAME-2.png, NAME-3.png ...

    pack_sheet.py --root FRAMES_DIR --out assets/res [--max-page 2048] [--max-width W]
                  [--alone frame.png ...] [frame.png ...]

Frame keys are the file paths relative to --root (so "kora/remain1.png" comes from
FRAMES_DIR/kora/remain1.png); with no frames listed, every PNG under --root is packed.
Frames are placed on a skyline, tallest first, 2 pixels apart, never rotated; frame
positions count from the top-left corner of the texture. A page is at most --max-width
pixels wide (default: --max-page) and --max-page pixels high, the smallest power-of-two rectangle its frames fit (powers of two
keep texture coordinates exact, so a frame samples the same pixels on any page). Frames fill the pages in the order they are listed,
so frames listed together (one kind of question) share a page and are loaded together.
A frame given with --alone (a full-screen background) gets a page of its own, exactly its
size and with no margin: a frame that fills its page samples the same pixels at any size,
and a 720 x 1280 picture on a 1024 x 2048 page would leave more than half of it empty.
The metadata names the first page; a frame on another page names its own page with a
"textureFileName" key. The game resolves these names next to the plist.
The output is deterministic: the same frames give the same bytes.
"""
import argparse
import os
import re
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"
PAD = 2
SIZES = (256, 512, 1024, 2048)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        sys.exit("pack_sheet: %s is not a PNG" % path)
    return struct.unpack(">II", head[16:24])


def skyline_pack(frames, width):
    """Places (name, w, h) frames, tallest first, each at the lowest spot of the skyline
    where it fits (then the leftmost); returns positions and the used height."""
    sky = [(0, 0, width)]  # segments (x, top y, width) covering the texture's width
    placed = {}
    for name, w, h in sorted(frames, key=lambda fr: (-fr[2], -fr[1], fr[0])):
        need = w + PAD
        if need + PAD > width:
            return None, None
        best = None
        for i, (x, _, _) in enumerate(sky):
            if x + need + PAD > width:
                break
            top, j, covered = 0, i, 0
            while covered < need:
                top = max(top, sky[j][1])
                covered += sky[j][2]
                j += 1
            if best is None or top < best[1]:
                best = (x, top)
        x, top = best
        placed[name] = (x + PAD, top + PAD)
        sky = _raise(sky, x, need, top + PAD + h)
    return placed, max(t for _, t, _ in sky) + PAD


def _raise(sky, x, w, top):
    """The skyline with [x, x + w) lifted to top."""
    out = []
    for sx, st, sw in sky:
        end = sx + sw
        if end <= x or sx >= x + w:
            out.append((sx, st, sw))
            continue
        if sx < x:
            out.append((sx, st, x - sx))
        if end > x + w:
            out.append((x + w, st, end - (x + w)))
    out.append((x, top, w))
    out.sort()
    merged = []
    for seg in out:
        if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
            merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
        else:
            merged.append(seg)
    return merged


def choose_layout(frames, max_page, max_width):
    """(width, height, positions) of the smallest page that holds the frames, or None."""
    best = None
    for width in SIZES:
        if width > max_width:
            continue
        placed, used = skyline_pack(frames, width)
        if placed is None or used > max_page:
            continue
        height = next((h for h in SIZES if h >= used), None)
        if height is None or height > max_page:
            continue
        key = (width * height, width)
        if best is None or key < best[0]:
            best = (key, width, height, placed)
    return best and best[1:]


def paginate(frames, max_page, max_width, alone=()):
    """Splits the frames, in their listed order, into pages that each fit the limits; each
    frame named in `alone` is a page by itself."""
    pages, current = [], []
    for fr in frames:
        if fr[0] in alone:
            if current:
                pages.append(current)
                current = []
            pages.append([fr])
            continue
        if choose_layout(current + [fr], max_page, max_width):
            current.append(fr)
            continue
        if not current:
            sys.exit("pack_sheet: %s does not fit a %d x %d page" % (fr[0], max_width, max_page))
        pages.append(current)
        current = [fr]
    if current:
        pages.append(current)
    return pages


def check_layout(frames, placed, width, height):
    """Stops if a frame leaves the texture or comes closer than PAD to another one."""
    rects = [(name, placed[name][0], placed[name][1], w, h) for name, w, h in frames]
    for name, x, y, w, h in rects:
        if x < PAD or y < PAD or x + w + PAD > width or y + h + PAD > height:
            sys.exit("pack_sheet: %s leaves the texture" % name)
    rects.sort(key=lambda r: r[2])
    for i, (a, ax, ay, aw, ah) in enumerate(rects):
        for b, bx, by, bw, bh in rects[i + 1:]:
            if by >= ay + ah + PAD:
                break
            if ax < bx + bw + PAD and bx < ax + aw + PAD:
                sys.exit("pack_sheet: %s and %s overlap" % (a, b))


def plist_text(pages):
    """pages: (frames, placed, texture, width, height) each; the first one is the sheet's."""
    _, _, texture, width, height = pages[0]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    entries = [(name, w, h, placed[name], page_texture if i else None)
               for i, (frames, placed, page_texture, _, _) in enumerate(pages) for name, w, h in frames]
    for name, w, h, (x, y), page_texture in entries:
        out += ['        <key>%s</key>' % name,
                '        <dict>',
                '            <key>frame</key>',
                '            <string>{{%d,%d},{%d,%d}}</string>' % (x, y, w, h),
                '            <key>offset</key>',
                '            <string>{0,0}</string>',
                '            <key>rotated</key>',
                '            <false/>',
                '            <key>sourceColorRect</key>',
                '            <string>{{0,0},{%d,%d}}</string>' % (w, h),
                '            <key>sourceSize</key>',
                '            <string>{%d,%d}</string>' % (w, h)]
        if page_texture:
            out += ['            <key>textureFileName</key>', '            <string>%s</string>' % page_texture]
        out += ['        </dict>']
    out += ['    </dict>', '    <key>metadata</key>', '    <dict>',
            '        <key>format</key>', '        <integer>2</integer>',
            '        <key>realTextureFileName</key>', '        <string>%s</string>' % texture,
            '        <key>size</key>', '        <string>{%d,%d}</string>' % (width, height),
            '        <key>textureFileName</key>', '        <string>%s</string>' % texture,
            '    </dict>', '</dict>', '</plist>', '']
    return "\n".join(out)


def compose(root, frames, placed, width, height, out_png):
    cmd = [CONVERT, "-size", "%dx%d" % (width, height), "xc:none"]
    for name, _, _ in frames:
        x, y = placed[name]
        cmd += [os.path.join(root, name), "-geometry", "+%d+%d" % (x, y), "-composite"]
    cmd += ["-strip", "-define", "png:exclude-chunks=date,time", "-define", "png:compression-level=9",
            "PNG32:" + out_png]
    subprocess.run(cmd, check=True)


def list_frames(root):
    names = []
    for base, _, files in os.walk(root):
        for fn in files:
            if fn.lower().endswith(".png"):
                names.append(os.path.relpath(os.path.join(base, fn), root).replace(os.sep, "/"))
    return sorted(names)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", required=True, help="folder the frame names are relative to")
    ap.add_argument("--out", required=True, help="sheet path without extension, e.g. assets/res")
    ap.add_argument("--max-page", type=int, default=2048, help="largest page height (and width) in pixels")
    ap.add_argument("--max-width", type=int, default=0, help="largest page width in pixels (default: --max-page)")
    ap.add_argument("--alone", action="append", default=[], help="a frame that gets a page of its own, its exact size")
    ap.add_argument("frames", nargs="*", help="frame names (default: every PNG under --root)")
    args = ap.parse_args()
    names = args.frames or list_frames(args.root)
    if not names:
        sys.exit("pack_sheet: no frames")
    if len(set(names)) != len(names):
        sys.exit("pack_sheet: a frame is listed twice")
    frames = []
    for name in names:
        w, h = png_size(os.path.join(args.root, name))
        frames.append((name, w, h))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    base = os.path.dirname(args.out)
    page_name = re.compile(re.escape(os.path.basename(args.out)) + r"-[0-9]+\.png$")
    stale = [f for f in os.listdir(base or ".") if page_name.match(f)]
    for f in stale:  # pages of an earlier, longer packing
        os.remove(os.path.join(base, f))
    pages = []
    max_width = args.max_width or args.max_page
    unknown = [name for name in args.alone if name not in names]
    if unknown:
        sys.exit("pack_sheet: --alone %s is not one of the frames" % unknown[0])
    for i, page_frames in enumerate(paginate(frames, args.max_page, max_width, set(args.alone))):
        if page_frames[0][0] in args.alone:
            name, width, height = page_frames[0]
            if width > max_width or height > args.max_page:
                sys.exit("pack_sheet: %s does not fit a %d x %d page" % (name, max_width, args.max_page))
            placed = {name: (0, 0)}
        else:
            width, height, placed = choose_layout(page_frames, args.max_page, max_width)
            check_layout(page_frames, placed, width, height)
        out_png = args.out + (".png" if i == 0 else "-%d.png" % (i + 1))
        compose(args.root, page_frames, placed, width, height, out_png)
        pages.append((page_frames, placed, os.path.basename(out_png), width, height))
        print("pack_sheet: %s %dx%d, %d frames" % (out_png, width, height, len(page_frames)))
    with open(args.out + ".plist", "w", encoding="utf-8") as f:
        f.write(plist_text(pages))


if __name__ == "__main__":
    main()
