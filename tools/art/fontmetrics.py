"""Advance widths of the Liberation Sans fonts, read straight from the TTF files.

The picture scripts use it to centre words and to shrink a word that would not fit
its button, so that no label is cut off or cramped.
"""
import struct

FONT_FILES = {
    "bold": "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "regular": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
}

_cache = {}


class _Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units_per_em = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        num_metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0]
                         for i in range(num_metrics)]
        self.cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, cmap):
        count = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            sub = cmap + offset
            if platform == 3 and encoding == 1 and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
                return _Font._read_format4(data, sub)
        raise ValueError("no Unicode BMP cmap")

    @staticmethod
    def _read_format4(data, sub):
        seg_count = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        ends_at = sub + 14
        starts_at = ends_at + 2 * seg_count + 2
        deltas_at = starts_at + 2 * seg_count
        ranges_at = deltas_at + 2 * seg_count
        mapping = {}
        for s in range(seg_count):
            end = struct.unpack(">H", data[ends_at + 2 * s:ends_at + 2 * s + 2])[0]
            start = struct.unpack(">H", data[starts_at + 2 * s:starts_at + 2 * s + 2])[0]
            delta = struct.unpack(">h", data[deltas_at + 2 * s:deltas_at + 2 * s + 2])[0]
            range_offset = struct.unpack(">H", data[ranges_at + 2 * s:ranges_at + 2 * s + 2])[0]
            for code in range(start, min(end, 0x2FFF) + 1):
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    at = ranges_at + 2 * s + range_offset + 2 * (code - start)
                    glyph = struct.unpack(">H", data[at:at + 2])[0]
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def width(self, text, size):
        total = 0
        for ch in text:
            glyph = self.cmap.get(ord(ch), 0)
            total += self.advances[min(glyph, len(self.advances) - 1)]
        return total * size / self.units_per_em


def text_width(text, size, weight="bold"):
    """Width in design units of text set in Liberation Sans at the given size."""
    if weight not in _cache:
        _cache[weight] = _Font(FONT_FILES[weight])
    return _cache[weight].width(text, size)


def fit_size(text, size, max_width, weight="bold"):
    """The given size, or the largest smaller one at which text fits max_width."""
    width = text_width(text, size, weight)
    return size if width <= max_width else size * max_width / width
