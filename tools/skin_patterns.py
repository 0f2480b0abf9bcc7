"""Finish patterns for the skin pictures.

Each pattern fills a box with polygons in the palette's colours; the skin
renderer clips them to the painted parts of the weapon. Palettes are
(dark, base, mid, light, accent). Every pattern takes its own random
generator, so the same skin always draws the same way and no two skins match.
"""

import math

from svgkit import circle_poly, mix, rect_poly, rotate_poly, star_poly


def thick_segment(a, b, w):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy) or 1.0
    ox, oy = -dy / n * w / 2, dx / n * w / 2
    return [(a[0] + ox, a[1] + oy), (b[0] + ox, b[1] + oy), (b[0] - ox, b[1] - oy), (a[0] - ox, a[1] - oy)]


def thick_line(points, w, colour):
    return [(thick_segment(points[i], points[i + 1], w), colour) for i in range(len(points) - 1)]


def blob(rng, cx, cy, r, n=9, rough=0.35):
    return [(cx + r * (1 - rough + 2 * rough * rng.random()) * math.cos(2 * math.pi * i / n),
             cy + r * (1 - rough + 2 * rough * rng.random()) * math.sin(2 * math.pi * i / n)) for i in range(n)]


def band(x0, x1, f_top, f_bottom, steps=24):
    """Polygon between two curves y = f(x) from x0 to x1."""
    top = [(x0 + (x1 - x0) * i / steps, f_top(x0 + (x1 - x0) * i / steps)) for i in range(steps + 1)]
    bot = [(x0 + (x1 - x0) * i / steps, f_bottom(x0 + (x1 - x0) * i / steps)) for i in range(steps, -1, -1)]
    return top + bot


def stripes(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    angle = rng.uniform(-0.9, -0.4)
    width = rng.uniform(14, 26)
    cols = [p[2], p[3], p[0], p[4]]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    span = max(x1 - x0, y1 - y0)
    i = 0
    x = cx - span
    while x < cx + span:
        w = width * rng.uniform(0.5, 1.4)
        if i % 2 == 0:
            poly = rect_poly(x, cy - span, w, 2 * span)
            out.append((rotate_poly(poly, angle, cx, cy), cols[(i // 2) % len(cols)]))
        x += w + width * rng.uniform(0.4, 1.2)
        i += 1
    return out


def camo(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for col, count, r in ((p[0], 26, 26), (p[2], 22, 22), (p[3], 16, 15)):
        for _ in range(count):
            out.append((blob(rng, rng.uniform(x0, x1), rng.uniform(y0, y1), r * rng.uniform(0.6, 1.4)), col))
    return out


def hexes(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    r = rng.uniform(13, 19)
    h = r * math.sqrt(3)
    row = 0
    y = y0 - r
    while y < y1 + r:
        x = x0 - r + (r * 1.5 if row % 2 else 0)
        while x < x1 + r:
            t = rng.random()
            col = p[2] if t < 0.45 else p[3] if t < 0.75 else p[0] if t < 0.93 else p[4]
            out.append((circle_poly(x, y, r * 0.86, 6, rot=0), col))
            x += r * 3
        y += h / 2
        row += 1
    return out


def waves(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    amp = rng.uniform(6, 14)
    freq = rng.uniform(0.025, 0.05)
    phase = rng.uniform(0, 6.28)
    gap = rng.uniform(16, 24)
    cols = [p[2], p[3], p[4], p[0]]
    y = y0 - 20
    i = 0
    while y < y1 + 20:
        th = gap * rng.uniform(0.35, 0.6)
        yy = y
        ph = phase + i * 0.7
        out.append((band(x0 - 10, x1 + 10, lambda x, yy=yy, ph=ph: yy + amp * math.sin(x * freq + ph),
                         lambda x, yy=yy, ph=ph, th=th: yy + th + amp * math.sin(x * freq + ph + 0.4)),
                    cols[i % len(cols)]))
        y += gap
        i += 1
    return out


def flames(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for layer, (col, scale) in enumerate(((p[1], 1.0), (p[2], 0.8), (p[3], 0.6), (p[4], 0.35))):
        x = x0 - 10
        while x < x1:
            w = rng.uniform(18, 34)
            hgt = (y1 - y0) * scale * rng.uniform(0.7, 1.2)
            base = y1 + 6
            lean = rng.uniform(-10, 18)
            tip = (x + w / 2 + lean, base - hgt)
            out.append(([(x, base), (x + w * 0.15, base - hgt * 0.45), tip, (x + w * 0.75, base - hgt * 0.5),
                         (x + w, base)], col))
            x += w * rng.uniform(0.6, 0.9)
    return out


def circuit(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(26):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        pts = [(x, y)]
        for _ in range(rng.randint(2, 5)):
            if rng.random() < 0.5:
                x += rng.choice((-1, 1)) * rng.uniform(20, 70)
            else:
                y += rng.choice((-1, 1)) * rng.uniform(10, 30)
            pts.append((x, y))
        col = p[3] if rng.random() < 0.6 else p[4]
        out += thick_line(pts, 3, col)
        out.append((rect_poly(pts[-1][0] - 4, pts[-1][1] - 4, 8, 8), p[4]))
        out.append((circle_poly(pts[0][0], pts[0][1], 4, 8), p[3]))
    return out


def marble(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(7):
        out.append((blob(rng, rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(30, 60), 10, 0.3), p[3]))
    for _ in range(10):
        x = rng.uniform(x0 - 40, x1)
        y = rng.uniform(y0, y1)
        pts = [(x, y)]
        dy = rng.uniform(-0.6, 0.6)
        for _ in range(8):
            x += rng.uniform(18, 34)
            y += dy * 20 + rng.uniform(-8, 8)
            pts.append((x, y))
        out += thick_line(pts, rng.uniform(1.5, 4), p[0] if rng.random() < 0.6 else p[4])
    return out


def dots(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    step = rng.uniform(14, 20)
    cx = rng.uniform(x0, x1)
    row = 0
    y = y0
    while y < y1 + step:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1 + step:
            d = abs(x - cx) / (x1 - x0)
            r = step * 0.42 * (1 - d) + 1
            out.append((circle_poly(x, y, r, 10), p[3] if row % 3 else p[4]))
            x += step
        y += step * 0.87
        row += 1
    return out


def chevron(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    w = rng.uniform(18, 28)
    depth = rng.uniform(20, 40)
    cy = (y0 + y1) / 2
    cols = [p[3], p[0], p[4]]
    x = x0 - 40
    i = 0
    while x < x1 + 40:
        out.append(([(x, y0 - 20), (x + w, y0 - 20), (x + w + depth, cy), (x + w, y1 + 20), (x, y1 + 20),
                     (x + depth, cy)], cols[i % 3]))
        x += w * 2.2
        i += 1
    return out


def tiger(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    x = x0 - 10
    while x < x1:
        top = y0 - 10
        length = (y1 - y0) * rng.uniform(0.5, 1.1)
        w = rng.uniform(8, 16)
        bend = rng.uniform(-20, 20)
        going_down = rng.random() < 0.5
        start = top if going_down else y1 + 10
        sign = 1 if going_down else -1
        pts_l = []
        pts_r = []
        for k in range(7):
            t = k / 6
            yy = start + sign * length * t
            xx = x + bend * math.sin(t * 3)
            ww = w * (1 - t) + 1
            pts_l.append((xx - ww / 2, yy))
            pts_r.append((xx + ww / 2, yy))
        out.append((pts_l + pts_r[::-1], p[0]))
        x += rng.uniform(14, 30)
    return out


def scales(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    r = rng.uniform(13, 18)
    row = 0
    y = y0 - r
    while y < y1 + r:
        x = x0 - r + (r if row % 2 else 0)
        while x < x1 + r:
            t = rng.random()
            col = p[1] if t < 0.3 else p[2] if t < 0.7 else p[3] if t < 0.92 else p[4]
            out.append((circle_poly(x, y, r, 14), p[0]))
            out.append((circle_poly(x, y - 1.5, r - 3, 14), col))
            x += r * 2
        y += r * 0.9
        row += 1
    return out


def splatter(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for col in (p[0], p[3], p[4], p[2]):
        for _ in range(7):
            cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
            r = rng.uniform(8, 20)
            out.append((blob(rng, cx, cy, r, 12, 0.4), col))
            for _ in range(rng.randint(3, 7)):
                a = rng.uniform(0, 6.28)
                d = r + rng.uniform(4, 26)
                out.append((circle_poly(cx + d * math.cos(a), cy + d * math.sin(a), rng.uniform(1.5, 5), 8), col))
            if rng.random() < 0.6:
                ln = rng.uniform(14, 40)
                out.append(([(cx - 3, cy), (cx + 3, cy), (cx + 1.5, cy + ln), (cx - 1.5, cy + ln)], col))
    return out


def fade(rng, p, box):
    # the fade is carried by the base gradient; a few soft glints add depth
    x0, y0, x1, y1 = box
    out = []
    for _ in range(5):
        cx = rng.uniform(x0, x1)
        out.append(([(cx - 30, y0 - 10), (cx - 18, y0 - 10), (cx + 22, y1 + 10), (cx + 10, y1 + 10)], p[4]))
    return out


def shards(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    step = rng.uniform(26, 36)
    cols = [p[1], p[2], p[3], p[0], p[4]]
    weights = [3, 4, 3, 2, 1]
    grid = {}
    ny = int((y1 - y0) / step) + 3
    nx = int((x1 - x0) / step) + 3
    for j in range(ny):
        for i in range(nx):
            grid[i, j] = (x0 - step + i * step + rng.uniform(-0.4, 0.4) * step,
                          y0 - step + j * step + rng.uniform(-0.4, 0.4) * step)
    for j in range(ny - 1):
        for i in range(nx - 1):
            a, b, c, d = grid[i, j], grid[i + 1, j], grid[i + 1, j + 1], grid[i, j + 1]
            for tri in ((a, b, c), (a, c, d)):
                out.append((list(tri), rng.choices(cols, weights)[0]))
    return out


def topo(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(4):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        phase = [rng.uniform(0, 6.28) for _ in range(3)]
        for k in range(1, 7):
            r = k * rng.uniform(11, 15)
            pts = []
            n = 28
            for i in range(n + 1):
                a = 2 * math.pi * i / n
                rr = r * (1 + 0.18 * math.sin(2 * a + phase[0]) + 0.1 * math.sin(3 * a + phase[1]))
                pts.append((cx + rr * 1.4 * math.cos(a), cy + rr * 0.8 * math.sin(a)))
            out += thick_line(pts, 2.4, p[3] if k % 2 else p[0])
    return out


def weave(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    s = rng.uniform(9, 13)
    j = 0
    y = y0 - s
    while y < y1 + s:
        i = 0
        x = x0 - s
        while x < x1 + s:
            if (i + j) % 2 == 0:
                out.append((rect_poly(x + 1, y + 1, s * 2 - 2, s - 2), p[2]))
                out.append((rect_poly(x + 2, y + 2, s * 2 - 4, (s - 4) / 2), p[3]))
            else:
                out.append((rect_poly(x + 1, y + 1, s - 2, s * 2 - 2), p[0]))
            x += s * 2 if (i + j) % 2 == 0 else s
            i += 1
        y += s
        j += 1
    return out


def stars(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(5):
        out.append((blob(rng, rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(30, 60), 10, 0.3), p[2]))
    for _ in range(90):
        out.append((circle_poly(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(0.8, 2.2), 6), p[3]))
    for _ in range(14):
        r = rng.uniform(4, 9)
        out.append((star_poly(rng.uniform(x0, x1), rng.uniform(y0, y1), r, r * 0.4, rng.choice((4, 5))), p[4]))
    return out


def digital(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    s = rng.uniform(8, 12)
    seeds = [(rng.uniform(x0, x1), rng.uniform(y0, y1), rng.choice((p[0], p[2], p[3]))) for _ in range(30)]
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            best = min(seeds, key=lambda q: (q[0] - x) ** 2 * 0.5 + (q[1] - y) ** 2 + rng.uniform(0, 300))
            if best[2] != p[2] or rng.random() < 0.4:
                out.append((rect_poly(x, y, s, s), best[2]))
            x += s
        y += s
    return out


def floral(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(10):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        a = rng.uniform(0, 6.28)
        out.append((rotate_poly(circle_poly(cx + 18, cy, 16, 10, ry=6), a, cx, cy), p[0]))
    for _ in range(9):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(12, 22)
        n = rng.choice((5, 6))
        rot = rng.uniform(0, 6.28)
        col = rng.choice((p[3], p[4], p[2]))
        for k in range(n):
            a = rot + 2 * math.pi * k / n
            petal = rotate_poly(circle_poly(cx + r * 0.55, cy, r * 0.55, 10, ry=r * 0.3), a, cx, cy)
            out.append((petal, col))
        out.append((circle_poly(cx, cy, r * 0.22, 10), p[0] if col != p[0] else p[4]))
    return out


def lightning(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(7):
        x = rng.uniform(x0, x1)
        y = y0 - 10
        pts = [(x, y)]
        while y < y1 + 10:
            x += rng.uniform(-22, 22)
            y += rng.uniform(10, 22)
            pts.append((x, y))
        out += thick_line(pts, rng.uniform(5, 8), p[3])
        out += thick_line(pts, 2, p[4])
    return out


def bubbles(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(34):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(5, 18)
        col = rng.choice((p[2], p[3], p[4]))
        out.append((circle_poly(cx, cy, r, 16), col))
        out.append((circle_poly(cx, cy, r * 0.7, 14), mix(col, p[1], 0.5)))
        out.append((circle_poly(cx - r * 0.3, cy - r * 0.3, r * 0.2, 8), p[4]))
    return out


def grid(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    s = rng.uniform(16, 24)
    y = y0 - s
    j = 0
    while y < y1 + s:
        x = x0 - s
        i = 0
        while x < x1 + s:
            r = rng.random()
            if r < 0.18:
                out.append((rect_poly(x + 2, y + 2, s - 4, s - 4), p[3] if r < 0.1 else p[4]))
            x += s
            i += 1
        out.append((rect_poly(x0 - s, y, x1 - x0 + 2 * s, 2), p[0]))
        y += s
        j += 1
    x = x0 - s
    while x < x1 + s:
        out.append((rect_poly(x, y0 - s, 2, y1 - y0 + 2 * s), p[0]))
        x += s
    return out


def crackle(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    for _ in range(14):
        out.append((blob(rng, rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(14, 30), 8, 0.3), p[2]))
    for _ in range(22):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        a = rng.uniform(0, 6.28)
        pts = [(x, y)]
        for _ in range(rng.randint(3, 6)):
            a += rng.uniform(-0.9, 0.9)
            x += 14 * math.cos(a)
            y += 14 * math.sin(a)
            pts.append((x, y))
        out += thick_line(pts, 2.2, p[0])
    return out


def glyphs(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    s = rng.uniform(22, 28)
    y = y0
    row = 0
    while y < y1:
        out.append((rect_poly(x0 - 10, y + s - 3, x1 - x0 + 20, 3), p[4]))
        x = x0 + (s / 2 if row % 2 else 0)
        while x < x1:
            kind = rng.randint(0, 4)
            cx, cy = x + s / 2, y + s / 2
            col = p[3] if rng.random() < 0.7 else p[4]
            if kind == 0:
                out.append((circle_poly(cx, cy, s * 0.3, 6, rot=0.52), col))
                out.append((circle_poly(cx, cy, s * 0.14, 6, rot=0.52), p[0]))
            elif kind == 1:
                out.append((rect_poly(cx - s * 0.3, cy - 2, s * 0.6, 4), col))
                out.append((rect_poly(cx - 2, cy - s * 0.3, 4, s * 0.6), col))
            elif kind == 2:
                out.append(([(cx, cy - s * 0.32), (cx + s * 0.3, cy + s * 0.25), (cx - s * 0.3, cy + s * 0.25)], col))
            elif kind == 3:
                out.append((rect_poly(cx - s * 0.28, cy - s * 0.28, s * 0.56, s * 0.56), col))
                out.append((rect_poly(cx - s * 0.12, cy - s * 0.12, s * 0.24, s * 0.24), p[0]))
            else:
                out.append((circle_poly(cx, cy, s * 0.3, 4), col))
            x += s
        y += s
        row += 1
    return out


def feathers(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    row = 0
    y = y0 - 10
    while y < y1 + 20:
        x = x1 + 20 - (14 if row % 2 else 0)
        while x > x0 - 40:
            a = rng.uniform(-0.25, 0.1)
            ln = rng.uniform(36, 50)
            col = [p[2], p[3], p[1], p[4]][rng.randint(0, 3)]
            shape = rotate_poly(circle_poly(x - ln / 2, y, ln / 2, 14, ry=9), a, x, y)
            out.append((shape, col))
            out += thick_line(rotate_poly([(x - ln + 4, y), (x, y)], a, x, y), 1.6, p[0])
            x -= 26
        y += 14
        row += 1
    return out


def rings(rng, p, box):
    x0, y0, x1, y1 = box
    out = []
    cx, cy = rng.uniform(x0 + 40, x1 - 40), rng.uniform(y0, y1)
    cols = [p[2], p[3], p[0], p[4]]
    r = max(x1 - x0, y1 - y0) * 0.9
    i = 0
    while r > 6:
        out.append((circle_poly(cx, cy, r, 40), cols[i % len(cols)]))
        r -= rng.uniform(10, 20)
        i += 1
    return out


PATTERNS = {
    "stripes": stripes, "camo": camo, "hex": hexes, "waves": waves, "flames": flames, "circuit": circuit,
    "marble": marble, "dots": dots, "chevron": chevron, "tiger": tiger, "scales": scales,
    "splatter": splatter, "fade": fade, "shards": shards, "topo": topo, "weave": weave, "stars": stars,
    "digital": digital, "floral": floral, "lightning": lightning, "bubbles": bubbles, "grid": grid,
    "crackle": crackle, "glyphs": glyphs, "feathers": feathers, "rings": rings,
}
