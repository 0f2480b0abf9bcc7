"""Weapon silhouettes for the skin pictures, muzzle to the right, in a 512 x 384 box.

Every silhouette is a list of convex parts, back to front. A part's role says
how it is painted: "skin" takes the skin's palette and pattern, "dark" is grip
rubber, "metal" bare steel, "glass" a lens, "trim" a thin accent.
Parts must be convex so the pattern can be clipped to them.
"""

import math

from svgkit import circle_poly, rect_poly, rotate_poly


class Part:
    """`edge` False leaves the part unstroked; role "outline" is a stroke only (a concave contour)."""

    def __init__(self, role, poly, edge=True):
        self.role = role
        self.poly = poly
        self.edge = edge


def chamfer(x, y, w, h, c):
    c = min(c, w / 2, h / 2)
    return [(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h),
            (x + c, y + h), (x, y + h - c), (x, y + c)]


def quad(*p):
    return list(p)


def kind_of(weapon):
    w = weapon.lower()
    if "knife" in w or w in ("karambit", "bayonet"):
        return "knife"
    if "gloves" in w or "wraps" in w:
        return "gloves"
    if w in ("awp", "ssg 08", "scar-20", "g3sg1"):
        return "sniper"
    if w in ("nova", "xm1014", "mag-7", "sawed-off"):
        return "shotgun"
    if w in ("mp9", "mac-10", "mp7", "ump-45", "p90", "pp-bizon", "mp5-sd"):
        return "smg"
    if w in ("ak-47", "m4a4", "m4a1-s", "famas", "galil ar", "aug", "sg 553"):
        return "rifle"
    return "pistol"


# ---------------------------------------------------------------- rifles

def rifle(weapon):
    w = weapon.lower()
    parts = []
    if w in ("aug", "famas"):
        return bullpup(w)
    wood = w in ("ak-47", "galil ar")
    # stock
    if wood:
        parts.append(Part("skin", quad((26, 176), (152, 166), (152, 208), (40, 240), (26, 236))))
    elif w == "sg 553":
        parts.append(Part("skin", quad((30, 168), (150, 166), (150, 204), (44, 226))))
        parts.append(Part("dark", chamfer(40, 178, 70, 20, 6)))
    else:
        parts.append(Part("metal", rect_poly(112, 168, 48, 16)))
        parts.append(Part("skin", quad((28, 158), (120, 162), (120, 202), (34, 218))))
        parts.append(Part("dark", quad((36, 168), (96, 170), (96, 186), (38, 190))))
    # grip (behind the receiver)
    parts.append(Part("dark", quad((200, 200), (230, 200), (220, 262), (190, 258))))
    # magazine
    if w == "ak-47" or w == "galil ar":
        parts.append(Part("skin", quad((260, 200), (294, 200), (302, 238), (270, 242))))
        parts.append(Part("skin", quad((270, 240), (302, 236), (320, 270), (288, 280))))
    else:
        parts.append(Part("skin", quad((250, 204), (280, 204), (288, 268), (258, 272))))
    # receiver
    if wood:
        parts.append(Part("skin", chamfer(148, 158, 174, 46, 6)))
        parts.append(Part("skin", quad((158, 148), (300, 148), (314, 158), (150, 158))))
        parts.append(Part("skin", chamfer(318, 162, 84, 36, 8)))
        parts.append(Part("metal", rect_poly(318, 152, 84, 10)))
        parts.append(Part("metal", rect_poly(398, 171, 76, 11)))
        parts.append(Part("dark", rect_poly(468, 166, 26, 21)))
        parts.append(Part("metal", quad((446, 152), (456, 152), (458, 171), (444, 171))))
        parts.append(Part("metal", rect_poly(316, 142, 18, 10)))
    else:
        parts.append(Part("skin", chamfer(148, 176, 150, 32, 6)))
        parts.append(Part("skin", rect_poly(148, 150, 184, 30)))
        parts.append(Part("dark", rect_poly(168, 140, 140, 10)))
        parts.append(Part("skin", chamfer(330, 154, 94, 40, 8)))
        parts.append(Part("trim", rect_poly(338, 170, 78, 4)))
        if w == "m4a1-s":
            parts.append(Part("dark", chamfer(424, 160, 78, 28, 6)))
            parts.append(Part("trim", rect_poly(432, 164, 6, 20)))
        else:
            parts.append(Part("metal", rect_poly(424, 168, 50, 11)))
            parts.append(Part("dark", rect_poly(470, 163, 22, 21)))
        parts.append(Part("metal", quad((406, 134), (416, 134), (418, 154), (404, 154))))
        if w == "sg 553":
            scope(parts, 200, 120, 150, 16)
    return parts


def bullpup(w):
    parts = []
    if w == "aug":
        parts.append(Part("skin", quad((40, 170), (120, 150), (330, 150), (360, 168), (340, 214), (60, 222))))
        parts.append(Part("dark", quad((200, 214), (250, 214), (262, 252), (200, 252))))
        parts.append(Part("dark", quad((208, 222), (228, 222), (222, 244), (214, 244))))
        parts.append(Part("skin", quad((120, 214), (150, 214), (156, 262), (126, 262))))
        parts.append(Part("metal", rect_poly(358, 172, 110, 12)))
        parts.append(Part("dark", rect_poly(462, 167, 26, 22)))
        parts.append(Part("dark", quad((300, 214), (326, 214), (320, 266), (294, 262))))
        scope(parts, 170, 118, 140, 17)
    else:  # famas: carry handle along the top
        parts.append(Part("skin", quad((36, 176), (110, 160), (360, 160), (372, 178), (360, 206), (44, 214))))
        parts.append(Part("skin", quad((110, 138), (330, 134), (346, 148), (100, 152))))
        parts.append(Part("dark", rect_poly(150, 150, 10, 12)))
        parts.append(Part("dark", rect_poly(300, 146, 10, 16)))
        parts.append(Part("skin", quad((150, 206), (178, 206), (186, 258), (156, 260))))
        parts.append(Part("dark", quad((262, 206), (292, 206), (282, 262), (252, 258))))
        parts.append(Part("metal", rect_poly(370, 174, 104, 11)))
        parts.append(Part("dark", rect_poly(470, 170, 20, 19)))
        parts.append(Part("metal", quad((330, 200), (372, 200), (380, 212), (330, 212))))
    return parts


def scope(parts, x, y, length, r):
    parts.append(Part("metal", rect_poly(x + 30, y + r + 2, 12, 150 - y - r)))
    parts.append(Part("metal", rect_poly(x + length - 44, y + r + 2, 12, 150 - y - r)))
    parts.append(Part("dark", chamfer(x, y - 2, 26, 2 * r + 4, 4)))
    parts.append(Part("skin", chamfer(x + 20, y + 3, length - 48, 2 * r - 6, 5)))
    parts.append(Part("dark", chamfer(x + length - 30, y - 4, 30, 2 * r + 8, 5)))
    parts.append(Part("glass", chamfer(x + length - 6, y + 1, 8, 2 * r - 2, 3)))


# ---------------------------------------------------------------- snipers

def sniper(weapon):
    w = weapon.lower()
    parts = []
    if w == "awp":
        parts.append(Part("skin", quad((18, 168), (60, 160), (150, 168), (150, 212), (40, 236), (18, 232))))
        parts.append(Part("dark", quad((150, 188), (176, 188), (206, 252), (176, 256))))
        parts.append(Part("skin", chamfer(146, 168, 190, 40, 8)))
        parts.append(Part("dark", quad((250, 206), (282, 206), (286, 244), (254, 244))))
        parts.append(Part("skin", chamfer(330, 172, 70, 30, 8)))
        parts.append(Part("metal", rect_poly(398, 178, 86, 11)))
        parts.append(Part("dark", rect_poly(478, 174, 20, 19)))
        parts.append(Part("metal", rect_poly(220, 160, 36, 8)))
        scope(parts, 168, 112, 170, 19)
    elif w == "ssg 08":
        parts.append(Part("skin", quad((24, 172), (150, 170), (150, 206), (36, 226))))
        parts.append(Part("dark", quad((168, 196), (196, 196), (188, 250), (160, 246))))
        parts.append(Part("skin", chamfer(146, 172, 200, 30, 8)))
        parts.append(Part("dark", quad((240, 200), (262, 200), (266, 234), (244, 234))))
        parts.append(Part("metal", rect_poly(344, 180, 148, 8)))
        parts.append(Part("dark", rect_poly(486, 177, 12, 14)))
        scope(parts, 178, 128, 150, 15)
    else:  # scar-20, g3sg1: semi-automatic with a box magazine
        parts.append(Part("skin", quad((22, 162), (130, 164), (130, 204), (30, 222))))
        parts.append(Part("dark", quad((186, 204), (214, 204), (204, 256), (176, 252))))
        parts.append(Part("skin", chamfer(126, 164, 230, 42, 6)))
        parts.append(Part("skin", quad((250, 206), (284, 206), (290, 258), (256, 262))))
        parts.append(Part("skin", chamfer(350, 170, 70, 30, 6)))
        parts.append(Part("metal", rect_poly(418, 178, 62, 11)))
        parts.append(Part("dark", rect_poly(474, 172, 22, 22)))
        scope(parts, 160, 114, 160, 18)
    return parts


# ---------------------------------------------------------------- shotguns

def shotgun(weapon):
    w = weapon.lower()
    parts = []
    if w == "sawed-off":
        parts.append(Part("skin", quad((60, 206), (120, 184), (160, 184), (150, 214), (96, 256), (70, 252))))
        parts.append(Part("skin", chamfer(150, 168, 110, 40, 8)))
        parts.append(Part("metal", rect_poly(256, 172, 150, 14)))
        parts.append(Part("metal", rect_poly(256, 188, 150, 14)))
        parts.append(Part("skin", chamfer(300, 196, 70, 20, 6)))
        parts.append(Part("dark", rect_poly(402, 170, 10, 34)))
        return parts
    if w == "mag-7":
        parts.append(Part("skin", quad((40, 170), (160, 168), (160, 206), (52, 224))))
        parts.append(Part("dark", quad((176, 204), (206, 204), (196, 258), (166, 254))))
        parts.append(Part("skin", chamfer(156, 164, 150, 44, 8)))
        parts.append(Part("skin", quad((232, 208), (268, 208), (272, 262), (236, 262))))
        parts.append(Part("metal", rect_poly(304, 170, 150, 14)))
        parts.append(Part("skin", chamfer(320, 184, 100, 28, 8)))
        parts.append(Part("dark", rect_poly(450, 166, 16, 22)))
        return parts
    parts.append(Part("skin", quad((20, 176), (150, 166), (150, 206), (34, 236), (20, 232))))
    parts.append(Part("dark", quad((168, 200), (196, 200), (186, 250), (158, 246))))
    parts.append(Part("skin", chamfer(146, 164, 130, 42, 8)))
    parts.append(Part("metal", rect_poly(272, 168, 212, 13)))
    parts.append(Part("metal", rect_poly(272, 184, 190, 12)))
    parts.append(Part("skin", chamfer(310, 180, 92, 26, 8)))
    parts.append(Part("trim", rect_poly(318, 190, 76, 4)))
    parts.append(Part("dark", rect_poly(478, 164, 12, 20)))
    if w == "xm1014":
        parts.append(Part("dark", rect_poly(160, 156, 100, 8)))
    return parts


# ---------------------------------------------------------------- SMGs

def smg(weapon):
    w = weapon.lower()
    parts = []
    if w == "p90":
        parts.append(Part("skin", quad((60, 190), (110, 150), (360, 146), (392, 170), (380, 214), (90, 236))))
        parts.append(Part("dark", quad((150, 214), (210, 214), (204, 262), (160, 262))))
        parts.append(Part("skin", quad((120, 136), (330, 132), (336, 146), (116, 150))))
        parts.append(Part("metal", rect_poly(388, 176, 70, 12)))
        parts.append(Part("dark", quad((220, 200), (300, 200), (292, 218), (228, 218))))
        return parts
    if w == "pp-bizon":
        parts.append(Part("metal", rect_poly(60, 178, 90, 10)))
        parts.append(Part("skin", quad((30, 164), (70, 164), (70, 214), (30, 220))))
        parts.append(Part("dark", quad((176, 200), (204, 200), (194, 252), (166, 248))))
        parts.append(Part("skin", chamfer(146, 160, 200, 42, 6)))
        parts.append(Part("skin", chamfer(214, 202, 170, 34, 16)))
        parts.append(Part("metal", rect_poly(344, 170, 100, 12)))
        parts.append(Part("dark", rect_poly(438, 166, 18, 20)))
        return parts
    if w == "mac-10":
        parts.append(Part("skin", chamfer(130, 150, 200, 56, 6)))
        parts.append(Part("skin", quad((196, 206), (232, 206), (240, 290), (204, 292))))
        parts.append(Part("dark", rect_poly(202, 210, 24, 10)))
        parts.append(Part("metal", rect_poly(328, 166, 60, 14)))
        parts.append(Part("dark", rect_poly(382, 162, 16, 22)))
        parts.append(Part("metal", rect_poly(100, 160, 32, 8)))
        parts.append(Part("metal", rect_poly(100, 190, 32, 8)))
        return parts
    # mp9, mp7, ump-45, mp5-sd
    if w == "ump-45":
        parts.append(Part("skin", quad((40, 160), (140, 162), (140, 200), (52, 220))))
    elif w == "mp5-sd":
        parts.append(Part("metal", rect_poly(60, 174, 90, 12)))
        parts.append(Part("skin", quad((36, 158), (74, 158), (74, 214), (36, 220))))
    else:
        parts.append(Part("metal", rect_poly(70, 172, 80, 10)))
        parts.append(Part("metal", rect_poly(70, 172, 10, 44)))
        parts.append(Part("dark", chamfer(56, 206, 34, 16, 5)))
    parts.append(Part("dark", quad((196, 200), (226, 200), (216, 256), (186, 252))))
    parts.append(Part("skin", chamfer(136, 156, 210, 46, 8)))
    parts.append(Part("skin", quad((250, 202), (282, 202), (290, 276), (258, 280))))
    if w == "mp5-sd":
        parts.append(Part("dark", chamfer(342, 164, 130, 30, 8)))
    else:
        parts.append(Part("skin", chamfer(340, 166, 60, 30, 6)))
        parts.append(Part("metal", rect_poly(398, 174, 56, 12)))
        parts.append(Part("dark", rect_poly(448, 170, 16, 20)))
    parts.append(Part("dark", rect_poly(170, 146, 130, 10)))
    return parts


# ---------------------------------------------------------------- pistols

def pistol(weapon):
    w = weapon.lower()
    parts = []
    if w == "r8 revolver":
        parts.append(Part("dark", quad((140, 206), (200, 200), (176, 300), (118, 296))))
        parts.append(Part("skin", chamfer(150, 156, 110, 56, 10)))
        parts.append(Part("skin", circle_poly(232, 186, 40, 16)))
        parts.append(Part("metal", rect_poly(268, 166, 190, 24)))
        parts.append(Part("trim", rect_poly(276, 174, 170, 4)))
        return parts
    big = w == "desert eagle"
    length = 300 if big else 250
    top = 140 if big else 148
    h = 58 if big else 48
    x0 = 130
    # grip
    parts.append(Part("dark", quad((x0 + 14, top + h - 6), (x0 + 86, top + h - 6), (x0 + 68, 316), (x0 - 10, 306))))
    parts.append(Part("skin", quad((x0 + 22, top + h + 10), (x0 + 74, top + h + 10), (x0 + 60, 296), (x0 + 6, 288))))
    # frame
    parts.append(Part("skin", chamfer(x0, top + h - 10, length - 30, 34, 8)))
    # trigger guard
    parts.append(Part("dark", quad((x0 + 96, top + h + 20), (x0 + 150, top + h + 20), (x0 + 140, top + h + 44),
                                   (x0 + 104, top + h + 44))))
    # slide
    if w in ("usp-s", "p2000"):
        parts.append(Part("skin", chamfer(x0 - 6, top, length, h, 8)))
    else:
        parts.append(Part("skin", chamfer(x0 - 6, top, length, h, 12)))
    for i in range(5):
        parts.append(Part("trim", rect_poly(x0 + 6 + i * 10, top + 10, 4, h - 20)))
    parts.append(Part("metal", rect_poly(x0 + length - 10, top + 12, 14, h - 24)))
    if w == "usp-s":
        parts.append(Part("dark", chamfer(x0 + length, top + 6, 96, h - 12, 6)))
    if w == "dual berettas":
        # a second pistol behind, offset
        back = [Part(p.role, [(x + 26, y - 40) for x, y in p.poly]) for p in parts]
        parts = back + parts
    return parts


# ---------------------------------------------------------------- knives

def knife(weapon):
    w = weapon.lower()
    parts = []
    if w == "karambit":
        # a claw blade: a ring of convex pieces around a centre below the blade, tapering to the tip
        cx, cy = 330, 380
        steps = 9
        a0, a1 = math.radians(200), math.radians(292)
        outer = []
        inner = []
        for i in range(steps + 1):
            t = i / steps
            a = a0 + (a1 - a0) * t
            r_o = 196 - 30 * t
            r_i = r_o - 44 * (1 - t) ** 0.8 - 2
            outer.append((cx + r_o * math.cos(a), cy + r_o * math.sin(a)))
            inner.append((cx + r_i * math.cos(a), cy + r_i * math.sin(a)))
        handle = rotate_poly(chamfer(40, 250, 150, 40, 14), -0.3, 190, 270)
        parts.append(Part("dark", handle))
        parts.append(Part("metal", rotate_poly(chamfer(168, 242, 18, 56, 4), -0.3, 190, 270)))
        for i in range(steps):
            parts.append(Part("skin", [inner[i], outer[i], outer[i + 1], inner[i + 1]], edge=False))
        parts.append(Part("outline", outer + inner[::-1] + [outer[0]]))
        rx, ry = rotate_poly([(56, 270)], -0.3, 190, 270)[0]
        parts.append(Part("metal", circle_poly(rx - 10, ry - 4, 28, 18)))
        parts.append(Part("glass", circle_poly(rx - 10, ry - 4, 15, 16)))
        return parts
    if w == "butterfly knife":
        parts.append(Part("dark", chamfer(40, 194, 180, 24, 10)))
        parts.append(Part("dark", chamfer(40, 220, 180, 24, 10)))
        for i in range(6):
            parts.append(Part("metal", rect_poly(60 + i * 26, 198, 14, 42)))
        parts.append(Part("metal", rect_poly(214, 190, 16, 58)))
        parts.append(Part("skin", quad((228, 194), (430, 194), (486, 210), (430, 236), (228, 240))))
        parts.append(Part("trim", rect_poly(240, 204, 170, 4)))
        return parts
    if w == "talon knife":
        parts.append(Part("dark", rotate_poly(chamfer(30, 210, 170, 40, 16), 0.18, 120, 230)))
        parts.append(Part("metal", rect_poly(194, 190, 16, 66)))
        parts.append(Part("skin", quad((208, 196), (360, 190), (360, 236), (208, 246))))
        parts.append(Part("skin", quad((360, 190), (430, 168), (490, 120), (460, 176), (360, 236))))
        parts.append(Part("trim", rect_poly(220, 206, 130, 4)))
        return parts
    handle = "dark"
    parts.append(Part(handle, chamfer(36, 200, 160, 44, 14)))
    if w == "bayonet":
        parts.append(Part("metal", chamfer(190, 180, 20, 84, 4)))
        parts.append(Part("skin", quad((208, 200), (420, 200), (496, 222), (420, 244), (208, 244))))
        parts.append(Part("trim", rect_poly(220, 218, 180, 6)))
    elif w == "bowie knife":
        parts.append(Part("metal", chamfer(190, 184, 20, 76, 4)))
        parts.append(Part("skin", quad((208, 196), (400, 196), (440, 208), (408, 250), (208, 254))))
        parts.append(Part("skin", quad((400, 196), (498, 228), (440, 240), (440, 208))))
        parts.append(Part("trim", rect_poly(222, 204, 160, 5)))
    elif w == "flip knife":
        parts.append(Part("metal", circle_poly(196, 222, 14, 12)))
        parts.append(Part("skin", quad((206, 202), (380, 198), (470, 214), (400, 244), (206, 244))))
        parts.append(Part("trim", rect_poly(216, 210, 160, 4)))
    elif w == "gut knife":
        parts.append(Part("metal", chamfer(190, 188, 18, 68, 4)))
        parts.append(Part("skin", quad((206, 198), (430, 198), (480, 222), (430, 246), (206, 246))))
        parts.append(Part("dark", quad((290, 198), (330, 198), (320, 212), (300, 212))))
    else:  # huntsman
        parts.append(Part("metal", chamfer(186, 178, 24, 88, 6)))
        parts.append(Part("skin", quad((208, 198), (410, 194), (496, 214), (430, 246), (208, 248))))
        parts.append(Part("metal", quad((236, 194), (330, 194), (330, 200), (236, 200))))
    for i in range(3):
        parts.append(Part("metal", circle_poly(70 + i * 46, 222, 6, 10)))
    return parts


# ---------------------------------------------------------------- gloves

def gloves(weapon):
    w = weapon.lower()
    parts = []
    cx = 256
    # two hands side by side read as a pair
    for side, dx in ((-1, -90), (1, 90)):
        px = cx + dx
        palm = [(px - 62, 170), (px + 62, 170), (px + 58, 262), (px - 52, 262)]
        cuff = chamfer(px - 56, 258, 112, 62, 10)
        fingers = []
        for i, (fx, flen) in enumerate(((-45, 78), (-15, 94), (15, 90), (44, 72))):
            x = px + fx * side
            fingers.append(chamfer(x - 15, 176 - flen, 30, flen + 14, 9))
        tx = px + 70 * -side
        thumb = rotate_poly(chamfer(tx - 16, 168, 32, 92, 11), 0.6 * side, tx, 252)
        parts.append(Part("dark" if w == "hand wraps" else "skin", cuff))
        parts.append(Part("skin", thumb))
        for f in fingers:
            parts.append(Part("skin", f))
        parts.append(Part("skin", palm))
        if w == "moto gloves":
            for i in range(3):
                parts.append(Part("dark", chamfer(px - 44 + i * 30, 182, 24, 20, 6)))
        elif w == "sport gloves":
            parts.append(Part("trim", rect_poly(px - 50, 230, 100, 10)))
        elif w == "driver gloves":
            parts.append(Part("dark", circle_poly(px, 286, 10, 12)))
        else:
            for i in range(4):
                parts.append(Part("trim", rect_poly(px - 56, 272 + i * 12, 112, 4)))
    return parts


BUILDERS = {"rifle": rifle, "sniper": sniper, "shotgun": shotgun, "smg": smg, "pistol": pistol,
            "knife": knife, "gloves": gloves}


def silhouette(weapon):
    return BUILDERS[kind_of(weapon)](weapon)
