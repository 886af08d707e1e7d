"""SVG path data written one command at a time, every number as f writes it.

    d = Path().M(10, 20).L(30, 20).Q(40, 10, 50, 20).Z()          # "M10,20 L30,20 Q40,10 50,20 Z"

Shapes drawn around a centre in units of their size read best with `around`: every point
is then (cx + x * s, cy + y * s), and radii and relative steps are scaled by s alone.

    d = Path(around=(cx, cy), unit=s).M(0, -0.62).C(0.35, -0.95, 1.05, -0.7, 0.9, 0.05).Z()
"""


def f(v):
    """A number written compactly for SVG."""
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


class Path:
    def __init__(self, around=None, unit=1):
        self._origin = around
        self._unit = unit
        self._parts = []

    def __str__(self):
        return " ".join(self._parts)

    # -- coordinates ----------------------------------------------------------------
    def _point(self, x, y):
        if self._origin is None:
            return "%s,%s" % (f(x), f(y))
        cx, cy = self._origin
        return "%s,%s" % (f(cx + self._unit * x), f(cy + self._unit * y))

    def _step(self, dx, dy):
        s = 1 if self._origin is None else self._unit
        return "%s,%s" % (f(dx * s if s != 1 else dx), f(dy * s if s != 1 else dy))

    def _absolute(self, letter, numbers):
        pairs = [self._point(numbers[i], numbers[i + 1]) for i in range(0, len(numbers), 2)]
        self._parts.append(letter + " ".join(pairs))
        return self

    def _relative(self, letter, numbers):
        pairs = [self._step(numbers[i], numbers[i + 1]) for i in range(0, len(numbers), 2)]
        self._parts.append(letter + " ".join(pairs))
        return self

    # -- commands -------------------------------------------------------------------
    def M(self, x, y):
        return self._absolute("M", (x, y))

    def L(self, *points):
        """One line to each point (x, y, x, y, ...), every one written as its own L."""
        for i in range(0, len(points), 2):
            self._absolute("L", points[i:i + 2])
        return self

    def H(self, x):
        """A horizontal line to x."""
        self._parts.append("H" + (f(x) if self._origin is None else f(self._origin[0] + self._unit * x)))
        return self

    def V(self, y):
        """A vertical line to y."""
        self._parts.append("V" + (f(y) if self._origin is None else f(self._origin[1] + self._unit * y)))
        return self

    def Q(self, x1, y1, x, y):
        return self._absolute("Q", (x1, y1, x, y))

    def C(self, x1, y1, x2, y2, x, y):
        return self._absolute("C", (x1, y1, x2, y2, x, y))

    def A(self, rx, ry, x, y, rotation=0, large=0, sweep=0):
        s = 1 if self._origin is None else self._unit
        radii = "%s,%s" % (f(rx * s if s != 1 else rx), f(ry * s if s != 1 else ry))
        self._parts.append("A%s %s %s %s %s" % (radii, rotation, large, sweep, self._point(x, y)))
        return self

    def q(self, dx1, dy1, dx, dy):
        return self._relative("q", (dx1, dy1, dx, dy))

    def Z(self):
        self._parts.append("Z")
        return self
