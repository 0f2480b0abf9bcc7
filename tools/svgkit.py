"""Tiny SVG writer for the art generators.

Only what the game's SVG rasteriser understands is emitted: path, rect, circle,
ellipse, polygon, polyline, line, g with transform, linear and radial gradients.
Patterns are confined to a weapon part by clipping their polygons here, in
Python, because the rasteriser has no clip paths or masks.
"""

import math


def fmt(v):
    """Short, stable number text: one decimal at most, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def clip_polygon(subject, clip):
    """Sutherland-Hodgman: the part of `subject` inside the convex polygon `clip`.

    `clip` may wind either way; an empty list means no overlap.
    """
    if len(clip) < 3 or len(subject) < 3:
        return []
    area = polygon_area(clip)
    sign = 1.0 if area >= 0 else -1.0
    output = list(subject)
    n = len(clip)
    for i in range(n):
        ax, ay = clip[i]
        bx, by = clip[(i + 1) % n]

        def inside(p):
            return sign * ((bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax)) >= 0

        def cross(p, q):
            dx1, dy1 = q[0] - p[0], q[1] - p[1]
            dx2, dy2 = bx - ax, by - ay
            den = dx1 * dy2 - dy1 * dx2
            if abs(den) < 1e-12:
                return q
            t = ((ax - p[0]) * dy2 - (ay - p[1]) * dx2) / den
            return (p[0] + t * dx1, p[1] + t * dy1)

        inp = output
        output = []
        if not inp:
            break
        prev = inp[-1]
        for cur in inp:
            if inside(cur):
                if not inside(prev):
                    output.append(cross(prev, cur))
                output.append(cur)
            elif inside(prev):
                output.append(cross(prev, cur))
            prev = cur
    if len(output) < 3 or abs(polygon_area(output)) < 0.5:
        return []
    return output


def polygon_area(poly):
    a = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        a += x1 * y2 - x2 * y1
    return a / 2.0


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def circle_poly(cx, cy, r, n=18, rot=0.0, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + ry * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


def rect_poly(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def rotate_poly(poly, angle, cx, cy):
    c, s = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in poly]


def star_poly(cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def mix(c1, c2, t):
    """Blend two '#rrggbb' colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02x}" for i in range(3))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


class Svg:
    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    @staticmethod
    def _coord(v, user):
        # the rasteriser reads bounding-box fractions only as percentages
        return fmt(v) if user else f"{fmt(v * 100)}%"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns 'url(#id)'.

        Coordinates are fractions of the shape's box unless `user` is set.
        """
        gid = self._id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = [self._coord(v, user) for v in (x1, y1, x2, y2)]
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{c[0]}" y1="{c[1]}" x2="{c[2]}" y2="{c[3]}"{units}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = [self._coord(v, user) for v in (cx, cy, r)]
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{c[0]}" cy="{c[1]}" r="{c[2]}"{units}>{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        return f'<stop offset="{off}" stop-color="{col}"{op}/>'

    @staticmethod
    def _style(fill=None, stroke=None, width=None, opacity=None, join=None, cap=None, fill_opacity=None):
        a = []
        a.append(f'fill="{fill}"' if fill else 'fill="none"')
        if stroke:
            a.append(f'stroke="{stroke}"')
            if width is not None:
                a.append(f'stroke-width="{fmt(width)}"')
            a.append(f'stroke-linejoin="{join or "round"}"')
            if cap:
                a.append(f'stroke-linecap="{cap}"')
        if opacity is not None and opacity < 1:
            a.append(f'opacity="{opacity:.2f}"')
        if fill_opacity is not None and fill_opacity < 1:
            a.append(f'fill-opacity="{fill_opacity:.2f}"')
        return " ".join(a)

    def polygon(self, poly, **kw):
        if len(poly) >= 3:
            self.body.append(f'<polygon points="{pts(poly)}" {self._style(**kw)}/>')

    def polyline(self, poly, **kw):
        if len(poly) >= 2:
            self.body.append(f'<polyline points="{pts(poly)}" {self._style(**kw)}/>')

    def path(self, d, **kw):
        self.body.append(f'<path d="{d}" {self._style(**kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        r = f' rx="{fmt(rx)}"' if rx else ""
        self.body.append(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} {self._style(**kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.body.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {self._style(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.body.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {self._style(**kw)}/>')

    def line(self, x1, y1, x2, y2, stroke, width=2, opacity=None, cap="round"):
        op = f' opacity="{opacity:.2f}"' if opacity is not None and opacity < 1 else ""
        self.body.append(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linecap="{cap}"{op}/>')

    def open_group(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append(f'transform="{transform}"')
        if opacity is not None and opacity < 1:
            a.append(f'opacity="{opacity:.2f}"')
        self.body.append("<g " + " ".join(a) + ">" if a else "<g>")

    def close_group(self):
        self.body.append("</g>")

    def text(self):
        vb = " ".join(fmt(v) for v in self.view)
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" viewBox="{vb}">'
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"

    def save(self, path):
        import os
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
