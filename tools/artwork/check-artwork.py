#!/usr/bin/env python3
"""Checks the pictures that tools/artwork paints, as the files are actually decoded.

    tools/artwork/check-artwork.py [REPOSITORY_ROOT]

Decodes with ImageMagick (and renders the SVG with rsvg-convert from librsvg2-bin), so the
JPEG pictures are checked after their compression:

- the tab pictures: all 96 there, each of its size class, its corners on the exact background
  colour of its shade (within two levels; JPEG's ringing reaches the border only beside the
  roundel), a roundel and a symbol drawn;
- the about panel: the size of the panel that shows it, transparent outside its rounded
  corners, the card whole down to its last row, the version band left plain;
- the small flat tab pictures and the application's icons: their sizes, transparent corners,
  an opaque middle; the SVG icon is square with a view box and renders like the 256 px icon.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

STEMS = ["general", "config", "font", "sounds", "position", "development", "windows", "about"]
SHADES = {"dark": (212, 208, 199), "light": (240, 240, 240)}
TWIPS = [600, 730, 834, 940, 1010]
TOLERANCE = 2  # levels a JPEG's flat background may stray from its colour

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path + "[0]", "-depth", "8", "rgba:-"], check=True,
                                   capture_output=True).stdout
        if len(self.data) != self.width * self.height * 4:
            raise RuntimeError(f"{path}: decoded {len(self.data)} bytes for {self.width}x{self.height}")

    def at(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.data[i:i + 4])


def border(picture):
    w, h = picture.width, picture.height
    for x in range(w):
        yield x, 0
        yield x, h - 1
    for y in range(1, h - 1):
        yield 0, y
        yield w - 1, y


def distance(pixel, colour):
    return max(abs(a - b) for a, b in zip(pixel[:3], colour))


def block_distance(x, y, pixels):
    """How far the 8 x 8 JPEG block holding pixel (x, y) comes to the picture's middle."""
    middle = pixels / 2
    left, top = x // 8 * 8, y // 8 * 8
    nearest_x = min(max(middle, left), left + 8)
    nearest_y = min(max(middle, top), top + 8)
    return ((nearest_x - middle) ** 2 + (nearest_y - middle) ** 2) ** 0.5


def check_tab_pictures(images):
    worst_corner = worst_clean = worst_near = 0
    count = 0
    for stem in STEMS:
        for shade, colour in SHADES.items():
            names = [(f"{stem}-icon-{shade}-{t}.jpg", round(t / 15 * 2)) for t in TWIPS]
            names.append((f"{stem}-icon-{shade}-600-clicked.jpg", 80))
            for name, pixels in names:
                path = os.path.join(images, name)
                if not os.path.exists(path):
                    fail(f"{name} is missing")
                    continue
                count += 1
                p = Picture(path)
                if (p.width, p.height) != (pixels, pixels):
                    fail(f"{name} is {p.width}x{p.height}, not {pixels}x{pixels}")
                    continue
                # The corners, and the border in every 8 x 8 JPEG block that the roundel and its
                # shadow (49.6 units of 100 from the middle) do not reach into, must be the flat
                # background; JPEG's ringing may only stray into the blocks beside the roundel.
                corners = [(0, 0), (pixels - 1, 0), (0, pixels - 1), (pixels - 1, pixels - 1)]
                corner = max(distance(p.at(x, y), colour) for x, y in corners)
                reach = 0.496 * pixels
                clean_blocks = [d for (x, y), d in ((xy, distance(p.at(*xy), colour)) for xy in border(p))
                                if block_distance(x, y, pixels) > reach]
                near = max((distance(p.at(x, y), colour) for x, y in border(p)
                            if block_distance(x, y, pixels) <= reach), default=0)
                worst_corner, worst_near = max(worst_corner, corner), max(worst_near, near)
                worst_clean = max([worst_clean] + clean_blocks)
                if corner > TOLERANCE:
                    fail(f"{name}: a corner strays {corner} levels from {colour}")
                if clean_blocks and max(clean_blocks) > TOLERANCE:
                    fail(f"{name}: its border strays {max(clean_blocks)} levels from {colour} away from the roundel")
                # The roundel covers most of the picture, and the symbol is cut dark into it.
                covered = sum(1 for y in range(pixels) for x in range(pixels)
                              if distance(p.at(x, y), colour) > 8) / (pixels * pixels)
                middle = range(pixels * 3 // 10, pixels * 7 // 10)
                darkest = min(sum(p.at(x, y)[:3]) / 3 for y in middle for x in middle)
                if covered < 0.55 or darkest > 90:
                    fail(f"{name}: no roundel ({covered:.0%} drawn) or no symbol (darkest {darkest:.0f})")
    print(f"tab pictures: {count} checked; the background strays at most {worst_corner} levels at "
          f"the corners, {worst_clean} on the border away from the roundel and {worst_near} in the "
          f"border blocks beside it")


def transparent(p, x, y):
    return p.at(x, y)[3] == 0


def opaque(p, x, y):
    return p.at(x, y)[3] == 255


def check_about(images):
    for name, scale in (("about.png", 1), ("about@2x.png", 2)):
        p = Picture(os.path.join(images, name))
        w, h, r = 350 * scale, 670 * scale, 24 * scale
        if (p.width, p.height) != (w, h):
            fail(f"{name} is {p.width}x{p.height}, not {w}x{h}")
            continue
        # Each rounded corner: clear in the very corner and just outside the arc along the
        # diagonal, solid a little inside it.
        outside = int(r * 0.2)  # 1.1 r from the arc's centre along the diagonal: outside it
        inside = int(r * 0.5)   # 0.7 r from the centre: inside
        for cx, dx in ((0, 1), (w - 1, -1)):
            for cy, dy in ((0, 1), (h - 1, -1)):
                if not transparent(p, cx, cy) or not transparent(p, cx + dx * outside, cy + dy * outside):
                    fail(f"{name}: corner at {cx},{cy} is not rounded off")
                if not opaque(p, cx + dx * inside, cy + dy * inside):
                    fail(f"{name}: the card is missing inside its corner at {cx},{cy}")
        # The lower corners are rounded exactly as the upper ones: a card cut short by the
        # panel would keep only part of its lower curves.
        columns = list(range(r)) + list(range(w - r, w))
        mismatch = max(abs(p.at(x, y)[3] - p.at(x, h - 1 - y)[3]) for y in range(r) for x in columns)
        if mismatch > 8:  # antialiasing differs by a few levels between top and bottom
            fail(f"{name}: its lower corners are not rounded like its upper ones (alpha differs by {mismatch})")
        # The card is whole: its straight edges are drawn on the first and last rows and columns.
        for x in range(r + 1, w - r - 1):
            if not opaque(p, x, 0) or not opaque(p, x, h - 1):
                fail(f"{name}: the card's top or bottom edge is not whole at x = {x}")
                break
        for y in range(r + 1, h - r - 1):
            if not opaque(p, 0, y) or not opaque(p, w - 1, y):
                fail(f"{name}: the card's side is not whole at y = {y}")
                break
        # The bottom edge is the frame (dark brass), not the ivory inside cut off.
        bottom = p.at(w // 2, h - 1)
        if sum(bottom[:3]) / 3 > 160:
            fail(f"{name}: its last row looks cut through the card ({bottom})")
        # The version band (y = 270 to 300, logical) is plain ivory where the line goes.
        darkest = min(sum(p.at(x, y)[:3]) / 3 for y in range(272 * scale, 298 * scale)
                      for x in range(40 * scale, 310 * scale))
        if darkest < 200:
            fail(f"{name}: something is drawn in the version band (darkest {darkest:.0f})")
    print("about panel: sizes, corners, edges and version band checked")


def check_round(path, pixels):
    p = Picture(path)
    if (p.width, p.height) != (pixels, pixels):
        fail(f"{path} is {p.width}x{p.height}, not {pixels}x{pixels}")
        return None
    for x, y in ((0, 0), (pixels - 1, 0), (0, pixels - 1), (pixels - 1, pixels - 1)):
        if not transparent(p, x, y):
            fail(f"{path}: corner {x},{y} is not transparent")
    if not opaque(p, pixels // 2, pixels // 2):
        fail(f"{path}: its middle is not opaque")
    return p


def check_tab_icons(folder):
    for stem in STEMS:
        pixels = 42 if stem == "sounds" else 40
        for name in (f"{stem}.png", f"{stem}-clicked.png"):
            check_round(os.path.join(folder, name), pixels)
    print(f"flat tab pictures: {2 * len(STEMS)} checked")


def check_app_icons(folder):
    for n in (16, 22, 24, 32, 48, 64, 128, 256, 512):
        check_round(os.path.join(folder, f"{n}x{n}", "apps", "ambrel.png"), n)
    svg = os.path.join(folder, "scalable", "apps", "ambrel.svg")
    root = ET.parse(svg).getroot()
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        fail(f"{svg}: root element is {root.tag}")
    box = [float(v) for v in root.get("viewBox", "").split()]
    if len(box) != 4 or box[2] != box[3] or box[2] <= 0:
        fail(f"{svg}: view box {root.get('viewBox')} is not square")
    if root.get("width") != root.get("height"):
        fail(f"{svg}: not square ({root.get('width')} x {root.get('height')})")
    with tempfile.TemporaryDirectory() as tmp:
        rendered = os.path.join(tmp, "ambrel.png")
        subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", svg, "-o", rendered], check=True)
        a = Picture(rendered)
        b = Picture(os.path.join(folder, "256x256", "apps", "ambrel.png"))
        if (a.width, a.height) != (b.width, b.height):
            fail(f"{svg} renders at {a.width}x{a.height}")
        else:
            diff = sum(abs(x - y) for x, y in zip(a.data, b.data)) / len(a.data)
            # The SVG leaves out the brushing and sunburst; anything more than a few levels on
            # average means a part is missing or misplaced.
            if diff > 8:
                fail(f"{svg} renders unlike the 256 px icon (mean difference {diff:.1f} levels)")
            print(f"scalable icon: renders within {diff:.1f} levels on average of the 256 px icon")
    print("application icons: 9 sizes checked")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    check_tab_pictures(os.path.join(root, "resources", "images"))
    check_about(os.path.join(root, "resources", "images"))
    check_tab_icons(os.path.join(root, "src", "prefs", "images"))
    check_app_icons(os.path.join(root, "packaging", "icons", "hicolor"))
    if failures:
        print(f"{len(failures)} failed")
        return 1
    print("all pictures as they should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
