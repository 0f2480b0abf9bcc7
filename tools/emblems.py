"""Simple emblems drawn from polygons and circles: case lids, collection badges and icons."""

import math

from svgkit import circle_poly, rect_poly, rotate_poly, star_poly


def emblem(svg, kind, cx, cy, s, fill, dark):
    """Draws emblem `kind` centred at (cx, cy), about 2*s across."""
    k = dict(fill=fill, stroke=dark, width=max(1.5, s * 0.06))
    if kind == "fang":
        svg.polygon([(cx - s * 0.8, cy - s * 0.6), (cx - s * 0.2, cy - s * 0.6), (cx - s * 0.45, cy + s * 0.8)], **k)
        svg.polygon([(cx + s * 0.2, cy - s * 0.6), (cx + s * 0.8, cy - s * 0.6), (cx + s * 0.45, cy + s * 0.8)], **k)
        svg.rect(cx - s * 0.9, cy - s * 0.85, s * 1.8, s * 0.3, rx=s * 0.1, **k)
    elif kind == "snowflake":
        for i in range(6):
            a = math.pi / 3 * i
            arm = rotate_poly(rect_poly(cx - s * 0.07, cy - s * 0.9, s * 0.14, s * 0.9), a, cx, cy)
            svg.polygon(arm, **k)
            for d in (0.45, 0.7):
                tip = rotate_poly([(cx, cy - s * d), (cx - s * 0.22, cy - s * (d + 0.2)), (cx + s * 0.22, cy - s * (d + 0.2))],
                                  a, cx, cy)
                svg.polygon(tip, **k)
        svg.circle(cx, cy, s * 0.16, **k)
    elif kind == "prism":
        svg.polygon([(cx, cy - s * 0.9), (cx + s * 0.85, cy + s * 0.7), (cx - s * 0.85, cy + s * 0.7)], **k)
        svg.polygon([(cx, cy - s * 0.9), (cx + s * 0.2, cy + s * 0.7), (cx - s * 0.2, cy + s * 0.7)], fill=dark, opacity=0.35)
    elif kind == "lock":
        svg.path(f"M {cx - s * 0.45:.1f} {cy:.1f} L {cx - s * 0.45:.1f} {cy - s * 0.35:.1f} "
                 f"A {s * 0.45:.1f} {s * 0.45:.1f} 0 0 1 {cx + s * 0.45:.1f} {cy - s * 0.35:.1f} "
                 f"L {cx + s * 0.45:.1f} {cy:.1f}", stroke=fill, width=s * 0.2)
        svg.rect(cx - s * 0.7, cy - s * 0.1, s * 1.4, s * 1.0, rx=s * 0.15, **k)
        svg.circle(cx, cy + s * 0.3, s * 0.14, fill=dark)
    elif kind == "shield":
        svg.polygon([(cx - s * 0.75, cy - s * 0.8), (cx + s * 0.75, cy - s * 0.8), (cx + s * 0.7, cy + s * 0.1),
                     (cx, cy + s * 0.9), (cx - s * 0.7, cy + s * 0.1)], **k)
        svg.polygon([(cx - s * 0.1, cy - s * 0.8), (cx + s * 0.1, cy - s * 0.8), (cx + s * 0.1, cy + s * 0.75),
                     (cx - s * 0.1, cy + s * 0.75)], fill=dark, opacity=0.4)
    elif kind == "bullet":
        for dx in (-0.45, 0, 0.45):
            x = cx + dx * s
            svg.path(f"M {x - s * 0.16:.1f} {cy + s * 0.8:.1f} L {x - s * 0.16:.1f} {cy - s * 0.3:.1f} "
                     f"Q {x:.1f} {cy - s * 0.95:.1f} {x + s * 0.16:.1f} {cy - s * 0.3:.1f} "
                     f"L {x + s * 0.16:.1f} {cy + s * 0.8:.1f} Z", **k)
    elif kind == "tower":
        svg.polygon([(cx - s * 0.5, cy + s * 0.85), (cx - s * 0.4, cy - s * 0.45), (cx + s * 0.4, cy - s * 0.45),
                     (cx + s * 0.5, cy + s * 0.85)], **k)
        for i in range(3):
            svg.rect(cx - s * 0.55 + i * s * 0.42, cy - s * 0.8, s * 0.26, s * 0.4, **k)
        svg.rect(cx - s * 0.14, cy + s * 0.3, s * 0.28, s * 0.55, rx=s * 0.12, fill=dark)
    elif kind == "star":
        svg.polygon(star_poly(cx, cy, s * 0.95, s * 0.42), **k)
    elif kind == "sun":
        for i in range(12):
            a = math.pi / 6 * i
            svg.polygon(rotate_poly([(cx - s * 0.12, cy - s * 0.55), (cx, cy - s * 0.98), (cx + s * 0.12, cy - s * 0.55)],
                                    a, cx, cy), **k)
        svg.circle(cx, cy, s * 0.5, **k)
    elif kind == "bolt":
        svg.polygon([(cx + s * 0.15, cy - s * 0.95), (cx - s * 0.55, cy + s * 0.1), (cx - s * 0.05, cy + s * 0.1),
                     (cx - s * 0.2, cy + s * 0.95), (cx + s * 0.55, cy - s * 0.15), (cx + s * 0.05, cy - s * 0.15)], **k)
    elif kind == "flame":
        svg.path(f"M {cx:.1f} {cy - s * 0.95:.1f} C {cx + s * 0.9:.1f} {cy - s * 0.1:.1f} {cx + s * 0.7:.1f} "
                 f"{cy + s * 0.9:.1f} {cx:.1f} {cy + s * 0.9:.1f} C {cx - s * 0.7:.1f} {cy + s * 0.9:.1f} "
                 f"{cx - s * 0.8:.1f} {cy + s * 0.1:.1f} {cx - s * 0.3:.1f} {cy - s * 0.3:.1f} "
                 f"C {cx - s * 0.3:.1f} {cy:.1f} {cx - s * 0.1:.1f} {cy + s * 0.1:.1f} {cx:.1f} {cy - s * 0.95:.1f} Z", **k)
        svg.path(f"M {cx:.1f} {cy - s * 0.1:.1f} C {cx + s * 0.45:.1f} {cy + s * 0.3:.1f} {cx + s * 0.3:.1f} "
                 f"{cy + s * 0.8:.1f} {cx:.1f} {cy + s * 0.8:.1f} C {cx - s * 0.3:.1f} {cy + s * 0.8:.1f} "
                 f"{cx - s * 0.35:.1f} {cy + s * 0.4:.1f} {cx:.1f} {cy - s * 0.1:.1f} Z", fill=dark, opacity=0.35)
    elif kind == "bridge":
        svg.path(f"M {cx - s * 0.95:.1f} {cy + s * 0.6:.1f} Q {cx:.1f} {cy - s * 0.9:.1f} {cx + s * 0.95:.1f} "
                 f"{cy + s * 0.6:.1f}", stroke=fill, width=s * 0.16)
        svg.rect(cx - s * 0.95, cy - s * 0.05, s * 1.9, s * 0.16, **k)
        for i in range(5):
            x = cx - s * 0.6 + i * s * 0.3
            svg.rect(x - s * 0.04, cy - s * 0.3 + abs(i - 2) * s * 0.12, s * 0.08, s * 0.3, fill=fill)
    elif kind == "crown":
        svg.polygon([(cx - s * 0.85, cy + s * 0.55), (cx - s * 0.95, cy - s * 0.55), (cx - s * 0.45, cy - s * 0.05),
                     (cx, cy - s * 0.8), (cx + s * 0.45, cy - s * 0.05), (cx + s * 0.95, cy - s * 0.55),
                     (cx + s * 0.85, cy + s * 0.55)], **k)
        svg.rect(cx - s * 0.85, cy + s * 0.45, s * 1.7, s * 0.3, **k)
        for dx in (-0.95, 0, 0.95):
            svg.circle(cx + dx * s, cy - s * (0.8 if dx == 0 else 0.55), s * 0.12, fill=fill, stroke=dark, width=1.5)
    elif kind == "eye":
        svg.path(f"M {cx - s * 0.95:.1f} {cy:.1f} Q {cx:.1f} {cy - s * 0.9:.1f} {cx + s * 0.95:.1f} {cy:.1f} "
                 f"Q {cx:.1f} {cy + s * 0.9:.1f} {cx - s * 0.95:.1f} {cy:.1f} Z", **k)
        svg.circle(cx, cy, s * 0.34, fill=dark)
        svg.circle(cx - s * 0.1, cy - s * 0.1, s * 0.1, fill=fill)
    elif kind == "wave":
        for dy in (-0.35, 0.25):
            y = cy + dy * s
            svg.path(f"M {cx - s * 0.95:.1f} {y:.1f} Q {cx - s * 0.5:.1f} {y - s * 0.5:.1f} {cx:.1f} {y:.1f} "
                     f"T {cx + s * 0.95:.1f} {y:.1f}", stroke=fill, width=s * 0.2, cap="round")
    elif kind == "lantern":
        svg.rect(cx - s * 0.2, cy - s * 0.95, s * 0.4, s * 0.18, fill=fill, stroke=dark, width=1.5)
        svg.ellipse(cx, cy, s * 0.62, s * 0.75, **k)
        for dx in (-0.3, 0, 0.3):
            svg.line(cx + dx * s, cy - s * 0.7, cx + dx * s * 1.2, cy + s * 0.7, dark, width=max(1, s * 0.05))
        svg.rect(cx - s * 0.2, cy + s * 0.72, s * 0.4, s * 0.18, fill=fill, stroke=dark, width=1.5)
    elif kind == "wing":  # a butterfly
        for side in (-1, 1):
            up = rotate_poly(circle_poly(cx + side * s * 0.45, cy - s * 0.3, s * 0.5, 16, ry=s * 0.34), side * -0.5,
                             cx + side * s * 0.45, cy - s * 0.3)
            low = rotate_poly(circle_poly(cx + side * s * 0.35, cy + s * 0.4, s * 0.34, 14, ry=s * 0.24), side * 0.6,
                              cx + side * s * 0.35, cy + s * 0.4)
            svg.polygon(up, **k)
            svg.polygon(low, **k)
            svg.circle(cx + side * s * 0.5, cy - s * 0.35, s * 0.12, fill=dark)
        svg.ellipse(cx, cy, s * 0.1, s * 0.6, fill=dark)
    elif kind == "anvil":
        svg.polygon([(cx - s * 0.95, cy - s * 0.45), (cx + s * 0.65, cy - s * 0.45), (cx + s * 0.9, cy - s * 0.25),
                     (cx + s * 0.35, cy - s * 0.05), (cx + s * 0.25, cy + s * 0.35), (cx - s * 0.35, cy + s * 0.35),
                     (cx - s * 0.45, cy - s * 0.1), (cx - s * 0.95, cy - s * 0.25)], **k)
        svg.rect(cx - s * 0.55, cy + s * 0.35, s * 1.1, s * 0.3, **k)
    elif kind == "moon":
        r_out, icx, icy, r_in = s * 0.9, cx + s * 0.42, cy - s * 0.18, s * 0.72
        outer = [(cx + r_out * math.cos(a), cy + r_out * math.sin(a))
                 for a in (math.pi * (0.25 + 1.5 * i / 40) for i in range(41))]
        outer = [p for p in outer if math.hypot(p[0] - icx, p[1] - icy) >= r_in]
        inner = [(icx + r_in * math.cos(a), icy + r_in * math.sin(a)) for a in (2 * math.pi * i / 80 for i in range(80))]
        inner = [p for p in inner if math.hypot(p[0] - cx, p[1] - cy) < r_out]
        # walk the inner arc from the lower tip back to the upper one
        inner.sort(key=lambda p: -math.atan2(p[1] - icy, p[0] - icx) % (2 * math.pi))
        svg.path("M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in outer + inner) + " Z", **k)
        svg.polygon(star_poly(cx + s * 0.55, cy - s * 0.05, s * 0.2, s * 0.07, 4, rot=0), fill=fill)
    elif kind == "key":
        svg.circle(cx - s * 0.45, cy, s * 0.42, **k)
        svg.circle(cx - s * 0.45, cy, s * 0.16, fill=dark)
        svg.rect(cx - s * 0.05, cy - s * 0.1, s * 1.0, s * 0.2, **k)
        svg.rect(cx + s * 0.6, cy + s * 0.05, s * 0.14, s * 0.35, **k)
        svg.rect(cx + s * 0.3, cy + s * 0.05, s * 0.14, s * 0.25, **k)
    else:
        svg.polygon(circle_poly(cx, cy, s * 0.8, 6), **k)
