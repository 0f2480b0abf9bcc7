#!/usr/bin/env python3
"""Draws one picture per catalogue skin (and the collector's special skin).

Reads the cases from assets/data/, takes each skin's palette and pattern from
catalogue_design.py (a skin added by hand to the JSON gets a look derived from
its names), and writes the SVG at the skin's SkinSprite path.

Run: python3 tools/gen_skins.py [--only SUBSTRING]
"""

import glob
import hashlib
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue_design as design  # noqa: E402
import skin_patterns  # noqa: E402
import weapon_shapes  # noqa: E402
from svgkit import Svg, bbox, clip_polygon, darken, lighten, mix, star_poly  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
OUTLINE = "#0b0c10"


def looks_from_design():
    looks = {}
    for case in design.CASES:
        for rarity, weapon, skin, pattern, palette in case["skins"]:
            looks[(weapon, skin)] = (pattern, palette)
    h = design.HOWL
    looks[(h["weapon"], h["skin"])] = (h["pattern"], h["palette"])
    return looks


def derived_look(weapon, skin):
    h = hashlib.sha256(f"{weapon}|{skin}".encode("utf-8")).digest()
    patterns = sorted(skin_patterns.PATTERNS)
    palettes = sorted(design.PALETTES)
    return patterns[h[0] % len(patterns)], palettes[h[1] % len(palettes)]


def draw_skin(weapon, skin, rarity, pattern, palette_name):
    pal = design.PALETTES[palette_name]
    seed = int.from_bytes(hashlib.sha256(f"{weapon}|{skin}".encode("utf-8")).digest()[:8], "big")
    rng = random.Random(seed)
    parts = weapon_shapes.silhouette(weapon)
    svg = Svg(512, 384)

    skin_parts = [p for p in parts if p.role == "skin"]
    box = bbox([pt for p in skin_parts for pt in p.poly]) if skin_parts else (0, 0, 512, 384)
    x0, y0, x1, y1 = box

    # a soft shadow grounds the weapon
    ax0, ay0, ax1, ay1 = bbox([pt for p in parts for pt in p.poly])
    shadow = svg.radial([(0, "#000000", 0.45), (1, "#000000", 0)])
    svg.ellipse((ax0 + ax1) / 2, min(ay1 + 18, 364), (ax1 - ax0) * 0.46, 16, fill=shadow)

    if pattern == "fade":
        base = svg.linear([(0, pal[4]), (0.35, pal[3]), (0.7, pal[2]), (1, pal[1])], x0, y0, x1, y1, user=True)
    else:
        base = svg.linear([(0, pal[1]), (0.55, pal[2]), (1, mix(pal[1], pal[0], 0.4))], x0, y0, x1, y1, user=True)
    shine = svg.linear([(0, "#ffffff", 0.38), (0.45, "#ffffff", 0.0), (0.6, "#000000", 0.0), (1, "#000000", 0.4)])
    metal = svg.linear([(0, "#c9ced6"), (0.5, "#7b838f"), (1, "#3c424b")])
    dark_fill = svg.linear([(0, mix("#33363f", pal[0], 0.35)), (1, mix("#15161a", pal[0], 0.35))])
    glass = svg.radial([(0, lighten(pal[4], 0.6)), (0.6, pal[3]), (1, pal[0])], cx=0.35, cy=0.35, r=0.7)

    polys = skin_patterns.PATTERNS[pattern](rng, pal, (x0 - 4, y0 - 4, x1 + 4, y1 + 4))
    trim = pal[4] if rarity >= 4 else lighten(pal[3], 0.2)

    for part in parts:
        poly = part.poly
        edge = dict(stroke=OUTLINE, width=3) if part.edge else {}
        if part.role == "outline":
            svg.polyline(poly, stroke=OUTLINE, width=3)
            continue
        if part.role == "skin":
            svg.polygon(poly, fill=base)
            for shape, colour in polys:
                clipped = clip_polygon(shape, poly)
                if clipped:
                    svg.polygon([(round(x), round(y)) for x, y in clipped], fill=colour)
            svg.polygon(poly, fill=shine, **edge)
        elif part.role == "dark":
            svg.polygon(poly, fill=dark_fill, **edge)
        elif part.role == "metal":
            svg.polygon(poly, fill=metal, **edge)
        elif part.role == "glass":
            svg.polygon(poly, fill=glass, **edge)
        else:  # trim
            svg.polygon(poly, fill=trim, stroke=darken(trim, 0.5), width=1)

    # the rarest skins sparkle
    if rarity >= 5:
        count = 3 + 2 * (rarity - 5)
        for _ in range(count):
            sx = rng.uniform(x0 + 20, x1 - 20)
            sy = rng.uniform(y0 - 10, y1 + 10)
            r = rng.uniform(7, 13)
            svg.polygon(star_poly(sx, sy, r, r * 0.22, 4, rot=0), fill=lighten(pal[4], 0.5), opacity=0.9)
    return svg


def catalogue_skins():
    out = []
    for path in sorted(glob.glob(os.path.join(ASSETS, "data", "*Cases", "*.json"))):
        with open(path, encoding="utf-8") as f:
            case = json.load(f)
        for w in case.get("Weapons", []):
            out.append((w["WeaponName"], w["SkinName"], w["Rarity"], w["SkinSprite"]))
    with open(os.path.join(ASSETS, "data", "Config.json"), encoding="utf-8") as f:
        howl = json.load(f)["Howl"]
    out.append((howl["WeaponName"], howl["SkinName"], howl["Rarity"], howl["SkinSprite"]))
    return out


def main():
    only = sys.argv[sys.argv.index("--only") + 1] if "--only" in sys.argv else None
    looks = looks_from_design()
    count = 0
    for weapon, skin, rarity, sprite in catalogue_skins():
        if only and only not in sprite:
            continue
        pattern, palette = looks.get((weapon, skin)) or derived_look(weapon, skin)
        draw_skin(weapon, skin, rarity, pattern, palette).save(os.path.join(ASSETS, sprite))
        count += 1
    print(f"{count} skin pictures written")


if __name__ == "__main__":
    main()
