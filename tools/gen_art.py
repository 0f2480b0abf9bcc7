#!/usr/bin/env python3
"""Draws every picture except the skins: case crates, collection badges, rarity
badges and glows, rank badges, avatars, backgrounds and interface icons.

Run: python3 tools/gen_art.py
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue_design as design  # noqa: E402
from emblems import emblem  # noqa: E402
from gen_catalogue import RARITY_KEYS, case_slug  # noqa: E402
from svgkit import Svg, circle_poly, darken, lighten, mix, rect_poly, rotate_poly, star_poly  # noqa: E402

SPRITES = os.path.normpath(os.path.join(HERE, "..", "assets", "sprites"))

RARITY_COLOURS = ["#A9B4C2", "#6FA8DC", "#3D7BF2", "#9B5CF6", "#E04FD9", "#F0524F", "#F2B632", "#FFE066"]
TEXT = "#F2F4F8"
SECONDARY = "#9AA5BD"
GOLD = "#F5B82E"
SURFACE = "#1E2638"
EDGE = "#2C3650"
NAVY = "#0E1320"
GREEN = "#33B349"
RED = "#BE2D2D"
INK = "#0b0c10"


def out(*parts):
    return os.path.join(SPRITES, *parts)


# ---------------------------------------------------------------- cases and collections

def draw_case(case):
    pal = design.PALETTES[case["palette"]]
    svg = Svg(512, 384)
    shadow = svg.radial([(0, "#000000", 0.5), (1, "#000000", 0)])
    svg.ellipse(256, 336, 200, 26, fill=shadow)
    # crate in three-quarter view: front, top and side faces
    fx, fy, fw, fh = 96, 132, 300, 196
    d = 46
    front = svg.linear([(0, pal[2]), (1, pal[1])])
    top = svg.linear([(0, lighten(pal[3], 0.2)), (1, pal[2])])
    side = svg.linear([(0, pal[1]), (1, darken(pal[1], 0.45))], 0, 0, 1, 0)
    svg.polygon([(fx, fy), (fx + d, fy - d * 0.7), (fx + fw + d, fy - d * 0.7), (fx + fw, fy)], fill=top,
                stroke=INK, width=4)
    svg.polygon([(fx + fw, fy), (fx + fw + d, fy - d * 0.7), (fx + fw + d, fy + fh - d * 0.7), (fx + fw, fy + fh)],
                fill=side, stroke=INK, width=4)
    svg.rect(fx, fy, fw, fh, fill=front, stroke=INK, width=4)
    # planks
    for i in range(1, 4):
        y = fy + fh * i / 4
        svg.line(fx + 6, y, fx + fw - 6, y, darken(pal[1], 0.35), width=3, opacity=0.7)
    # lid seam and band
    svg.rect(fx, fy + 34, fw, 12, fill=darken(pal[1], 0.3))
    svg.rect(fx, fy + 34, fw, 4, fill=lighten(pal[3], 0.3), opacity=0.5)
    # metal corners
    metal = svg.linear([(0, "#d9dde3"), (1, "#6b737e")])
    for (x, y) in ((fx - 4, fy - 4), (fx + fw - 30, fy - 4), (fx - 4, fy + fh - 30), (fx + fw - 30, fy + fh - 30)):
        svg.rect(x, y, 34, 34, rx=4, fill=metal, stroke=INK, width=3)
        svg.circle(x + 17, y + 17, 4, fill="#3c424b")
    # latches
    for x in (fx + 60, fx + fw - 84):
        svg.rect(x, fy + 26, 24, 30, rx=4, fill=metal, stroke=INK, width=3)
    # emblem plate
    cx, cy = fx + fw / 2, fy + fh / 2 + 18
    plate = svg.radial([(0, lighten(pal[2], 0.15)), (1, darken(pal[1], 0.5))])
    svg.circle(cx, cy, 58, fill=plate, stroke=pal[4], width=5)
    svg.circle(cx, cy, 48, stroke=darken(pal[4], 0.3), width=2)
    emblem(svg, case["emblem"], cx, cy, 36, pal[4], INK)
    # top highlight
    svg.polygon([(fx + 10, fy + 4), (fx + fw - 10, fy + 4), (fx + fw - 30, fy + 16), (fx + 30, fy + 16)],
                fill="#ffffff", opacity=0.15)
    svg.save(out("cases", f"{case_slug(case)}.svg"))


def draw_collection(case):
    pal = design.PALETTES[case["palette"]]
    svg = Svg(128, 128)
    ring = svg.linear([(0, pal[4]), (1, darken(pal[4], 0.45))])
    body = svg.radial([(0, pal[2]), (1, pal[0])], cx=0.4, cy=0.35, r=0.75)
    svg.polygon(circle_poly(64, 64, 60, 8, rot=math.pi / 8), fill=ring, stroke=INK, width=3)
    svg.polygon(circle_poly(64, 64, 50, 8, rot=math.pi / 8), fill=body)
    emblem(svg, case["emblem"], 64, 64, 30, pal[4], INK)
    svg.save(out("collections", f"{case_slug(case)}.svg"))


# ---------------------------------------------------------------- rarity badges and glows

def draw_rarity(r):
    col = RARITY_COLOURS[r]
    svg = Svg(96, 96)
    # the badge's facets count the rarity (3 for Common up to 10 for Immortal), so colour is never the only sign
    sides = r + 3
    fill = svg.radial([(0, lighten(col, 0.45)), (0.7, col), (1, darken(col, 0.35))], cx=0.4, cy=0.35, r=0.7)
    svg.polygon(circle_poly(48, 50, 42, sides, rot=-math.pi / 2), fill=darken(col, 0.6))
    svg.polygon(circle_poly(48, 48, 40, sides, rot=-math.pi / 2), fill=fill, stroke=darken(col, 0.55), width=3)
    svg.polygon(circle_poly(48, 48, 24, sides, rot=-math.pi / 2), fill=lighten(col, 0.25), stroke=darken(col, 0.3), width=2)
    # pips along the bottom: one per rarity step
    pips = r + 1
    for i in range(pips):
        x = 48 + (i - (pips - 1) / 2) * 8
        svg.circle(x, 48, 2.6, fill=darken(col, 0.65))
    if r >= 5:
        svg.polygon(star_poly(48, 48, 14, 5, 4, rot=0), fill="#ffffff", opacity=0.85)
    svg.save(out("rarity", f"{RARITY_KEYS[r]}.svg"))


def draw_glow(r):
    """A soft halo that fades out well inside the picture; brighter and wider for rarer skins."""
    col = RARITY_COLOURS[r]
    svg = Svg(512, 384)
    strength = 0.3 + 0.09 * r
    core = 0.15 + 0.06 * r
    g = svg.radial([(0, lighten(col, 0.35), min(1.0, strength + 0.25)), (core, col, strength),
                    (1, col, 0)], cx=256, cy=192, r=190, user=True)
    svg.rect(0, 0, 512, 384, fill=g)
    if r >= 5:
        # rays for the rarest classes, short of the edge
        ray_fill = svg.radial([(0, lighten(col, 0.5), 0.35 + 0.1 * (r - 5)), (1, col, 0)], cx=256, cy=192, r=170,
                              user=True)
        for i in range(12):
            a = math.pi * 2 * i / 12 + 0.13
            svg.polygon(rotate_poly([(256, 192), (249, 22), (263, 22)], a, 256, 192), fill=ray_fill)
    svg.save(out("glows", f"{RARITY_KEYS[r]}.svg"))


# ---------------------------------------------------------------- ranks

RANK_METALS = [
    ("#5a3a22", "#b87333", "#e6a36a"),   # bronze
    ("#4a4f58", "#a7b0bd", "#eef2f7"),   # silver
    ("#6b4a08", "#e0a82e", "#ffe28a"),   # gold
    ("#0b4a3a", "#1fb58a", "#9ff5d5"),   # jade
    ("#2a0f5c", "#7a4cff", "#d6c4ff"),   # amethyst
]


def draw_rank(level):
    svg = Svg(128, 128)
    tier = min(level // 4, 4)
    step = level % 4
    dark, mid, light = RANK_METALS[tier]
    if level == 18:
        dark, mid, light = ("#5c1a00", "#ff7a1a", "#fff0a0")
    cx, cy = 64, 64
    metal = svg.linear([(0, light), (0.5, mid), (1, dark)])
    if tier >= 2 or level == 18:
        # wings grow from the gold tier on
        for side in (-1, 1):
            for i in range(3 + (tier >= 3) + (level == 18)):
                w = [(cx + side * 24, cy + 4 + i * 2), (cx + side * (60 - i * 6), cy - 26 + i * 12),
                     (cx + side * (54 - i * 6), cy - 14 + i * 12), (cx + side * 26, cy + 14 + i * 2)]
                svg.polygon(w, fill=metal, stroke=INK, width=2)
    if tier >= 3:
        # laurels along the lower rim
        for side in (-1, 1):
            for i in range(5):
                a = math.radians(90 + side * (30 + i * 22))
                lx, ly = cx + 52 * math.cos(a), cy + 46 * math.sin(a)
                leaf = rotate_poly(circle_poly(lx, ly, 9, 10, ry=4), a + math.pi / 2, lx, ly)
                svg.polygon(leaf, fill=lighten(mid, 0.2), stroke=INK, width=1.5)
    # shield body: more points for higher tiers
    if tier == 0:
        shape = [(cx - 30, cy - 34), (cx + 30, cy - 34), (cx + 30, cy + 10), (cx, cy + 40), (cx - 30, cy + 10)]
    elif tier == 1:
        shape = [(cx - 32, cy - 36), (cx, cy - 44), (cx + 32, cy - 36), (cx + 30, cy + 12), (cx, cy + 44),
                 (cx - 30, cy + 12)]
    else:
        shape = circle_poly(cx, cy, 38, 8 + 2 * (tier - 2), rot=-math.pi / 2)
    svg.polygon(shape, fill=metal, stroke=INK, width=3)
    inner = svg.radial([(0, lighten(mid, 0.3)), (1, darken(mid, 0.5))], cx=0.4, cy=0.3, r=0.8)
    svg.polygon([(cx + (x - cx) * 0.74, cy + (y - cy) * 0.74) for x, y in shape], fill=inner)
    # chevrons for bronze and silver, stars above
    if tier <= 1:
        for i in range(step + 1):
            y = cy + 16 - i * 12
            svg.polygon([(cx - 18, y - 6), (cx, y - 16), (cx + 18, y - 6), (cx + 18, y), (cx, y - 10), (cx - 18, y)],
                        fill=light, stroke=INK, width=1.5)
    else:
        svg.polygon(star_poly(cx, cy, 20, 8), fill=light, stroke=INK, width=2)
        for i in range(step + 1):
            x = cx + (i - step / 2) * 14
            svg.polygon(star_poly(x, cy + 30, 6, 2.5), fill=light, stroke=INK, width=1)
    if level >= 16:
        # crown on top for the last ranks
        svg.polygon([(cx - 20, cy - 40), (cx - 22, cy - 58), (cx - 10, cy - 48), (cx, cy - 62), (cx + 10, cy - 48),
                     (cx + 22, cy - 58), (cx + 20, cy - 40)], fill="#ffd84d", stroke=INK, width=2)
    if level == 18:
        svg.polygon(star_poly(cx, cy, 20, 8), fill="#ffffff", stroke=INK, width=2)
    svg.save(out("ranks", f"rank_{level:02d}.svg"))


# ---------------------------------------------------------------- avatars

AVATAR_LOOKS = [
    # skin tone, headgear, colour, eyewear, mask colour
    ("#f1c7a3", "helmet", "#4a5220", "goggles", None),
    ("#c98e62", "beanie", "#b03060", None, "#1b1f28"),
    ("#8d5a3b", "cap", "#2257e0", "shades", None),
    ("#f4d3b5", "headset", "#343b4a", None, None),
    ("#6b4430", "bandana", "#d12a3a", None, None),
    ("#e8b890", "hood", "#1f4a2c", None, "#0b0c10"),
    ("#a8714e", "helmet", "#7a8436", "visor", None),
    ("#f0c090", "cap", "#ff8c1a", None, "#3a3f48"),
    ("#5a3a28", "beanie", "#27c29a", "shades", None),
    ("#d9a27a", "hood", "#5a3ad9", "goggles", None),
    ("#b57e58", "headset", "#c2300c", "visor", None),
    ("#f6dcc4", "bandana", "#9aa4b0", "shades", "#4a0a24"),
]


def draw_avatar(index, look, path):
    skin, gear, col, eyes, mask = look
    rng = random.Random(index)
    svg = Svg(256, 256)
    bg = svg.radial([(0, lighten(col, 0.25)), (1, darken(col, 0.6))], cx=0.5, cy=0.35, r=0.75)
    svg.circle(128, 128, 124, fill=bg, stroke=GOLD if index >= 0 else EDGE, width=6)
    # shoulders, cut by the round frame's own arc so nothing sticks out of it
    svg.path("M 57.5 230 Q 60 186 128 178 Q 196 186 198.5 230 A 124 124 0 0 1 57.5 230 Z",
             fill=darken(col, 0.35), stroke=INK, width=4)
    svg.path("M 100 182 L 128 220 L 156 182 Z", fill=darken(col, 0.6))
    # neck and head
    svg.rect(108, 150, 40, 40, fill=darken(skin, 0.12))
    svg.ellipse(128, 116, 52, 60, fill=skin, stroke=INK, width=4)
    if mask:
        svg.path("M 78 118 Q 128 132 178 118 L 176 150 Q 128 186 80 150 Z", fill=mask, stroke=INK, width=3)
    else:
        svg.path("M 112 150 Q 128 160 144 150", stroke=darken(skin, 0.5), width=4, cap="round")
    # eyes
    if eyes == "goggles":
        svg.rect(80, 94, 96, 28, rx=12, fill="#1b1f28", stroke=INK, width=3)
        lens = svg.linear([(0, "#9ff5ff"), (1, "#1b5e8a")])
        svg.ellipse(106, 108, 18, 11, fill=lens)
        svg.ellipse(150, 108, 18, 11, fill=lens)
    elif eyes == "shades":
        svg.path("M 82 100 L 174 100 L 168 120 Q 150 126 132 112 L 124 112 Q 106 126 88 120 Z", fill="#0b0c10")
        svg.line(92, 104, 108, 104, "#ffffff", width=2, opacity=0.5)
    elif eyes == "visor":
        vis = svg.linear([(0, lighten(col, 0.5), 0.9), (1, col, 0.8)])
        svg.path("M 76 92 L 180 92 L 172 124 L 84 124 Z", fill=vis, stroke=INK, width=3)
    else:
        for x in (108, 148):
            svg.ellipse(x, 110, 7, 8, fill="#ffffff")
            svg.circle(x + 1, 111, 4, fill="#1b1f28")
        svg.path("M 96 96 L 118 94", stroke=darken(skin, 0.6), width=4, cap="round")
        svg.path("M 138 94 L 160 96", stroke=darken(skin, 0.6), width=4, cap="round")
    # headgear
    if gear == "helmet":
        svg.path("M 70 104 Q 70 44 128 42 Q 186 44 186 104 L 176 96 Q 128 84 80 96 Z", fill=col, stroke=INK, width=4)
        svg.rect(116, 44, 24, 14, rx=4, fill=darken(col, 0.4))
        for _ in range(5):
            x, y = rng.uniform(86, 170), rng.uniform(56, 88)
            svg.circle(x, y, rng.uniform(4, 8), fill=darken(col, 0.3))
    elif gear == "beanie":
        svg.path("M 74 96 Q 72 40 128 38 Q 184 40 182 96 Z", fill=col, stroke=INK, width=4)
        svg.rect(72, 84, 112, 18, rx=6, fill=darken(col, 0.25), stroke=INK, width=3)
        svg.circle(128, 38, 12, fill=lighten(col, 0.3), stroke=INK, width=3)
    elif gear == "cap":
        svg.path("M 76 90 Q 78 44 128 44 Q 178 44 180 90 Z", fill=col, stroke=INK, width=4)
        svg.path("M 140 86 Q 200 80 214 96 Q 180 100 140 96 Z", fill=darken(col, 0.25), stroke=INK, width=3)
        svg.circle(128, 46, 5, fill=darken(col, 0.4))
    elif gear == "headset":
        svg.path("M 72 110 Q 72 50 128 48 Q 184 50 184 110", stroke=col, width=10)
        svg.path("M 80 70 Q 128 40 176 70 Q 128 56 80 70 Z", fill=darken(skin, 0.55))
        for x in (70, 186):
            svg.rect(x - 12, 98, 24, 36, rx=8, fill=col, stroke=INK, width=3)
        svg.path("M 70 128 Q 76 160 112 160", stroke=col, width=4)
        svg.circle(114, 160, 5, fill=col)
    elif gear == "bandana":
        svg.path("M 74 92 Q 76 48 128 46 Q 180 48 182 92 Z", fill=col, stroke=INK, width=4)
        for i in range(4):
            svg.circle(96 + i * 22, 72, 4, fill=lighten(col, 0.5))
        svg.path("M 180 80 L 204 70 L 196 98 Z", fill=col, stroke=INK, width=3)
    else:  # hood
        svg.path("M 60 170 Q 52 40 128 34 Q 204 40 196 170 L 176 150 Q 182 70 128 66 Q 74 70 80 150 Z",
                 fill=col, stroke=INK, width=4)
    svg.save(path)


def draw_default_avatar():
    svg = Svg(256, 256)
    bg = svg.radial([(0, "#3a4560"), (1, "#161D2E")], cx=0.5, cy=0.35, r=0.75)
    svg.circle(128, 128, 124, fill=bg, stroke=EDGE, width=6)
    svg.path("M 57.5 230 Q 60 180 128 172 Q 196 180 198.5 230 A 124 124 0 0 1 57.5 230 Z", fill="#5A6378")
    svg.circle(128, 108, 52, fill="#5A6378")
    svg.save(out("avatars", "default.svg"))


# ---------------------------------------------------------------- backgrounds

def draw_background(index):
    rng = random.Random(100 + index)
    w, h = 1080, 1920
    svg = Svg(w, h)
    # Five hues a player tells apart at a glance: blue, violet, teal, ember, moss.
    tints = ["#1f4a8f", "#5a2388", "#0d6b63", "#8a3a16", "#3b6b1f"]
    tint = tints[(index - 1) % len(tints)]
    base = svg.linear([(0, tint), (0.6, mix(NAVY, tint, 0.45)), (1, "#070a12")])
    svg.rect(0, 0, w, h, fill=base)
    kind = (index - 1) % 5
    line = lighten(tint, 0.35)
    if kind == 0:  # hex grid
        r = 70
        for row in range(0, 32):
            for col in range(0, 10):
                x = col * r * 1.73 + (r * 0.866 if row % 2 else 0)
                y = row * r * 1.5 * 0.5 * 1.33
                svg.polygon(circle_poly(x, y, r * 0.92, 6, rot=math.pi / 6), stroke=line, width=2,
                            opacity=0.16 + 0.1 * rng.random())
    elif kind == 1:  # diagonal light beams
        for i in range(9):
            x = rng.uniform(-400, 1200)
            wdt = rng.uniform(60, 220)
            beam = svg.linear([(0, lighten(tint, 0.5), 0.14), (1, lighten(tint, 0.5), 0)])
            svg.polygon([(x, 0), (x + wdt, 0), (x + wdt - 700, h), (x - 700, h)], fill=beam)
    elif kind == 2:  # contour lines
        for k in range(6):
            cx, cy = rng.uniform(0, w), rng.uniform(0, h)
            for j in range(1, 14):
                rr = j * 46
                pts = []
                for i in range(49):
                    a = 2 * math.pi * i / 48
                    q = rr * (1 + 0.12 * math.sin(3 * a + k) + 0.06 * math.sin(5 * a))
                    pts.append((cx + q * math.cos(a), cy + q * 0.8 * math.sin(a)))
                svg.polyline(pts, stroke=line, width=3, opacity=0.16)
    elif kind == 3:  # bokeh embers
        for _ in range(60):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            r = rng.uniform(10, 70)
            g = svg.radial([(0, "#F5B82E", 0.22), (1, "#F5B82E", 0)])
            svg.circle(x, y, r, fill=g)
    else:  # star field with crates in silhouette
        for _ in range(260):
            svg.circle(rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.6), fill="#ffffff",
                       opacity=rng.uniform(0.1, 0.45))
        for i in range(6):
            x = rng.uniform(0, w)
            s = rng.uniform(120, 260)
            svg.rect(x, h - s * 0.9 - i * 20, s, s * 0.7, rx=10, fill="#05070c", opacity=0.7)
    # a veil keeps text readable over any background
    veil = svg.linear([(0, "#000000", 0.35), (0.5, "#000000", 0.15), (1, "#000000", 0.5)])
    svg.rect(0, 0, w, h, fill=veil)
    svg.save(out("backgrounds", f"background_{index:02d}.svg"))


# ---------------------------------------------------------------- interface icons

def icon(name, draw, size=128):
    svg = Svg(size, size)
    draw(svg)
    svg.save(out("ui", f"{name}.svg"))


def nav_cases(s):
    s.polygon([(20, 46), (36, 30), (108, 30), (92, 46)], fill=GOLD, stroke=INK, width=3)
    s.polygon([(92, 46), (108, 30), (108, 92), (92, 108)], fill=darken(GOLD, 0.35), stroke=INK, width=3)
    s.rect(20, 46, 72, 62, fill=lighten(GOLD, 0.1), stroke=INK, width=3)
    s.rect(20, 62, 72, 8, fill=darken(GOLD, 0.4))
    s.rect(48, 56, 16, 22, rx=3, fill=TEXT, stroke=INK, width=2)


def nav_inventory(s):
    s.rect(18, 40, 92, 70, rx=10, fill=TEXT, stroke=INK, width=3)
    s.path("M 44 40 L 44 28 Q 44 20 52 20 L 76 20 Q 84 20 84 28 L 84 40", stroke=TEXT, width=8)
    s.rect(18, 64, 92, 10, fill=GOLD)
    s.rect(56, 58, 16, 22, rx=3, fill=GOLD, stroke=INK, width=2)


def nav_contract(s):
    s.polygon([(30, 14), (86, 14), (102, 30), (102, 114), (30, 114)], fill=TEXT, stroke=INK, width=3)
    s.polygon([(86, 14), (86, 30), (102, 30)], fill=SECONDARY)
    for y in (44, 60, 76):
        s.rect(42, y, 48, 6, fill=SECONDARY)
    s.path("M 44 98 Q 56 84 64 98 Q 72 110 88 92", stroke=GOLD, width=5, cap="round")


def nav_upgrader(s):
    s.circle(64, 64, 48, stroke=SECONDARY, width=10)
    s.path("M 64 16 A 48 48 0 0 1 105 88", stroke=GOLD, width=10, cap="round")
    s.polygon([(64, 36), (86, 64), (72, 64), (72, 92), (56, 92), (56, 64), (42, 64)], fill=TEXT, stroke=INK, width=2)


def nav_casino(s):
    s.rect(22, 22, 84, 84, rx=16, fill=TEXT, stroke=INK, width=3, )
    for x, y in ((44, 44), (84, 44), (64, 64), (44, 84), (84, 84)):
        s.circle(x, y, 8, fill=RED)


def nav_battlepass(s):
    s.polygon([(30, 14), (98, 14), (98, 112), (64, 92), (30, 112)], fill=GOLD, stroke=INK, width=3)
    s.polygon(star_poly(64, 52, 22, 9), fill=TEXT, stroke=INK, width=2)


def nav_market(s):
    s.polygon([(14, 44), (26, 20), (102, 20), (114, 44)], fill=GOLD, stroke=INK, width=3)
    s.rect(22, 44, 84, 64, fill=TEXT, stroke=INK, width=3)
    s.rect(36, 62, 24, 46, fill=SECONDARY)
    s.rect(70, 58, 24, 20, fill=lighten(GOLD, 0.3))
    for i in range(4):
        s.path(f"M {14 + i * 25} 44 Q {26 + i * 25} 58 {39 + i * 25} 44", fill=darken(GOLD, 0.2), stroke=INK, width=2)


def nav_profile(s):
    s.circle(64, 44, 24, fill=TEXT, stroke=INK, width=3)
    s.path("M 20 112 Q 22 74 64 72 Q 106 74 108 112 Z", fill=TEXT, stroke=INK, width=3)
    s.rect(54, 86, 20, 10, rx=3, fill=GOLD)


def nav_settings(s):
    teeth = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 50 if i % 2 == 0 else 38
        teeth.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.polygon(teeth, fill=TEXT, stroke=INK, width=3)
    s.circle(64, 64, 16, fill=NAVY, stroke=INK, width=3)


def back(s):
    s.polygon([(24, 64), (64, 24), (64, 48), (104, 48), (104, 80), (64, 80), (64, 104)], fill=TEXT, stroke=INK, width=3)


def close(s):
    s.polygon(rotate_poly(rect_poly(54, 14, 20, 100), math.pi / 4, 64, 64), fill=TEXT, stroke=INK, width=3)
    s.polygon(rotate_poly(rect_poly(54, 14, 20, 100), -math.pi / 4, 64, 64), fill=TEXT, stroke=INK, width=3)


def check(s):
    s.circle(64, 64, 54, fill=GREEN, stroke=INK, width=3)
    s.polyline([(36, 66), (56, 86), (94, 44)], stroke=TEXT, width=14, cap="round")


def lock(s):
    s.path("M 40 58 L 40 42 Q 40 18 64 18 Q 88 18 88 42 L 88 58", stroke=SECONDARY, width=12)
    s.rect(26, 56, 76, 58, rx=10, fill=GOLD, stroke=INK, width=3)
    s.circle(64, 80, 8, fill=INK)
    s.rect(60, 82, 8, 16, fill=INK)


def coin(s):
    g = s.radial([(0, "#fff2b0"), (0.7, GOLD), (1, "#9a6a08")], cx=0.4, cy=0.35, r=0.7)
    s.circle(64, 64, 54, fill=g, stroke=INK, width=3)
    s.circle(64, 64, 40, stroke="#9a6a08", width=4)
    # a dollar sign from two arcs and a bar
    s.path("M 80 46 Q 64 34 50 46 Q 44 58 64 64 Q 84 70 78 82 Q 64 94 48 82", stroke="#7a5204", width=8, cap="round")
    s.rect(60, 30, 8, 68, fill="#7a5204")


def star(s):
    s.polygon(star_poly(64, 66, 56, 24), fill=GOLD, stroke=INK, width=3)
    s.polygon(star_poly(64, 66, 28, 12), fill=lighten(GOLD, 0.4))


def switch(on):
    def draw(s):
        s.rect(8, 32, 112, 64, rx=32, fill=GREEN if on else "#5A6378", stroke=INK, width=3)
        x = 88 if on else 40
        s.circle(x, 64, 26, fill=TEXT, stroke=INK, width=3)
        if on:
            s.polyline([(28, 64), (38, 74), (56, 54)], stroke=TEXT, width=7, cap="round")
        else:
            s.line(74, 52, 98, 76, "#C2CCD6", width=7)
            s.line(98, 52, 74, 76, "#C2CCD6", width=7)
    return draw


def marker(s):
    s.rect(58, 20, 12, 96, fill=GOLD)
    s.polygon([(34, 4), (94, 4), (64, 36)], fill=GOLD, stroke=INK, width=3)
    s.polygon([(34, 124), (94, 124), (64, 96)], fill=GOLD, stroke=INK, width=3)


def sort_up(s):
    s.polygon([(64, 14), (108, 66), (80, 66), (80, 114), (48, 114), (48, 66), (20, 66)], fill=TEXT, stroke=INK, width=3)


def sort_down(s):
    s.polygon([(64, 114), (108, 62), (80, 62), (80, 14), (48, 14), (48, 62), (20, 62)], fill=TEXT, stroke=INK, width=3)


def notify_achievement(s):
    s.path("M 36 18 L 92 18 L 92 52 Q 92 82 64 84 Q 36 82 36 52 Z", fill=GOLD, stroke=INK, width=3)
    s.path("M 36 28 Q 14 28 18 48 Q 22 62 38 62", stroke=GOLD, width=7)
    s.path("M 92 28 Q 114 28 110 48 Q 106 62 90 62", stroke=GOLD, width=7)
    s.rect(56, 84, 16, 16, fill=darken(GOLD, 0.3))
    s.rect(36, 100, 56, 14, rx=4, fill=darken(GOLD, 0.2), stroke=INK, width=3)
    s.polygon(star_poly(64, 48, 16, 7), fill=TEXT)


def notify_battlepass(s):
    s.polygon([(28, 10), (100, 10), (100, 116), (64, 94), (28, 116)], fill="#9B5CF6", stroke=INK, width=3)
    s.polygon(star_poly(64, 50, 26, 11), fill=GOLD, stroke=INK, width=2)
    s.rect(40, 80, 48, 6, fill=TEXT)


def advert(s):
    s.rect(10, 26, 108, 76, rx=12, fill=TEXT, stroke=INK, width=3)
    s.polygon([(52, 44), (52, 84), (86, 64)], fill=RED)


def sale(s):
    s.polygon(star_poly(64, 64, 58, 46, 14), fill=RED, stroke=INK, width=3)
    s.circle(48, 48, 9, stroke=TEXT, width=6)
    s.circle(80, 80, 9, stroke=TEXT, width=6)
    s.line(84, 40, 44, 88, TEXT, width=8)


def link_community(s):
    s.circle(44, 50, 20, fill=TEXT, stroke=INK, width=3)
    s.circle(84, 50, 20, fill=SECONDARY, stroke=INK, width=3)
    s.path("M 10 110 Q 12 78 44 76 Q 76 78 78 110 Z", fill=TEXT, stroke=INK, width=3)
    s.path("M 70 80 Q 80 76 84 76 Q 116 78 118 110 L 86 110", fill=SECONDARY, stroke=INK, width=3)


def link_news(s):
    s.rect(14, 20, 100, 88, rx=8, fill=TEXT, stroke=INK, width=3)
    s.rect(26, 32, 36, 28, fill=GOLD)
    for y in (36, 48, 70, 82, 94):
        s.rect(70 if y < 60 else 26, y, 34 if y < 60 else 76, 6, fill=SECONDARY)


def link_rate(s):
    for i in range(3):
        s.polygon(star_poly(28 + i * 36, 64, 18, 8), fill=GOLD, stroke=INK, width=2)
    s.rect(20, 92, 88, 10, rx=5, fill=SECONDARY)


def link_videos(s):
    s.rect(8, 24, 112, 80, rx=20, fill=RED, stroke=INK, width=3)
    s.polygon([(52, 44), (52, 84), (88, 64)], fill=TEXT)


# The upgrader's chance ring (tinted: the track, and the filled winning arc) and its arrow, drawn to
# share one square box so that the arrow turns about the ring's centre.
def upgrader_ring(s):
    s.circle(256, 256, 200, fill="none", stroke=TEXT, width=40)


def upgrader_arrow(s):
    s.polygon([(256, 92), (222, 8), (290, 8)], fill=TEXT, stroke=INK, width=4, join="round")


def plus(s):
    s.rect(54, 20, 20, 88, rx=8, fill=TEXT)
    s.rect(20, 54, 88, 20, rx=8, fill=TEXT)


ICONS = {
    "nav_cases": nav_cases, "nav_inventory": nav_inventory, "nav_contract": nav_contract,
    "nav_upgrader": nav_upgrader, "nav_casino": nav_casino, "nav_battlepass": nav_battlepass,
    "nav_market": nav_market, "nav_profile": nav_profile, "nav_settings": nav_settings,
    "back": back, "close": close, "check": check, "lock": lock, "coin": coin, "star": star,
    "switch_on": switch(True), "switch_off": switch(False), "marker": marker, "sort_up": sort_up,
    "sort_down": sort_down, "notify_achievement": notify_achievement, "notify_battlepass": notify_battlepass,
    "advert": advert, "sale": sale, "link_community": link_community, "link_news": link_news,
    "link_rate": link_rate, "link_videos": link_videos,
    "upgrader_ring": (upgrader_ring, 512), "upgrader_arrow": (upgrader_arrow, 512), "plus": plus,
}


def main():
    for case in design.CASES:
        draw_case(case)
        draw_collection(case)
    for r in range(8):
        draw_rarity(r)
        draw_glow(r)
    for level in range(19):
        draw_rank(level)
    for i, look in enumerate(AVATAR_LOOKS, start=1):
        draw_avatar(i, look, out("avatars", f"avatar_{i:02d}.svg"))
    draw_default_avatar()
    for i in range(1, 6):
        draw_background(i)
    for name, draw in ICONS.items():
        icon(name, *draw) if isinstance(draw, tuple) else icon(name, draw)
    print("art written to", SPRITES)


if __name__ == "__main__":
    main()
