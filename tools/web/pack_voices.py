#!/usr/bin/env python3
"""Packs each language's voice clips into one file that the browser fetches when the
language is chosen (platform/backend/web/tamu_web.js, TamuWeb.voice): SITE/voice-<code>.pack
for every folder of VOICE_DIR. A pack is a little-endian 32-bit length, that many bytes of
UTF-8 JSON listing [file name, size] in order (the clips and texts.txt), then the clips' bytes one after
another. Deterministic: the clips in name order.

  pack_voices.py VOICE_DIR SITE_DIR
"""
import json
import os
import struct
import sys


def main(voice_dir, site):
    for code in sorted(os.listdir(voice_dir)):
        folder = os.path.join(voice_dir, code)
        if not os.path.isdir(folder):
            continue
        # The clips and what each says (texts.txt, for the captions and the screen reader).
        names = sorted(n for n in os.listdir(folder) if n.endswith(".mp3") or n == "texts.txt")
        blobs = []
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                blobs.append(f.read())
        index = json.dumps([[n, len(b)] for n, b in zip(names, blobs)], separators=(",", ":")).encode("utf-8")
        with open(os.path.join(site, f"voice-{code}.pack"), "wb") as out:
            out.write(struct.pack("<I", len(index)))
            out.write(index)
            for b in blobs:
                out.write(b)
        print(f"pack_voices: voice-{code}.pack, {len(names)} clips")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
