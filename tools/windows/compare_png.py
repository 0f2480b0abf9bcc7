#!/usr/bin/env python3
"""Compares two PNG pictures of the same size: equal within a small tolerance.

compare_png.py A.png B.png -> prints the share of pixels that differ noticeably and the mean difference;
exits 1 when the pictures differ in size or beyond the tolerance. Only the standard library: the PNGs
are the game's own (8-bit RGB or RGBA, not interlaced).
"""
import struct
import sys
import zlib

NOTICEABLE = 24  # a channel this far apart counts as a differing pixel
MAX_SHARE = 0.005  # at most half a percent of the pixels may differ noticeably
MAX_MEAN = 1.0  # and the mean channel difference stays under one step in 255


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def main():
    a, b = read_png(sys.argv[1]), read_png(sys.argv[2])
    if a[:3] != b[:3]:
        print(f"sizes differ: {a[0]}x{a[1]}x{a[2]} and {b[0]}x{b[1]}x{b[2]}")
        return 1
    width, height, channels = a[:3]
    differing, total = 0, 0
    for row_a, row_b in zip(a[3], b[3]):
        for x in range(0, width * channels, channels):
            worst = 0
            for c in range(3):
                d = abs(row_a[x + c] - row_b[x + c])
                total += d
                worst = max(worst, d)
            if worst >= NOTICEABLE:
                differing += 1
    share = differing / (width * height)
    mean = total / (width * height * 3)
    print(f"{share * 100:.3f}% of pixels differ, mean difference {mean:.3f}")
    return 0 if share <= MAX_SHARE and mean <= MAX_MEAN else 1


if __name__ == "__main__":
    sys.exit(main())
