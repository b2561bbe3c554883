#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every mark of the IALA Maritime Buoyage System as SVG, one file per mark and form.

Colours, shapes and topmarks after IALA Recommendation R1001, The IALA Maritime Buoyage System (2010),
with the emergency wreck marking buoy (blue and yellow vertical stripes, an upright yellow cross).
Each band or stripe is an element of its own (band-N top to bottom, stripe-N left to right) and the
topmark is the group "topmark", so a test can find them. No clip paths: every band is an exact shape.
usage: make_marks.py [OUT_DIR]   (default: the folder of this script)
"""
import math
import os
import sys

W, H = 120, 160
CX = 60.0
WATER = 134.0     # the waterline; the hull reaches below it
BOTTOM = 143.0

COLOURS = {
    "red": "#d2232a", "green": "#00853e", "yellow": "#ffd200",
    "black": "#222222", "white": "#fafafa", "blue": "#0055a4",
}
OUTLINE = "#1b1f24"
MAST = "#6b7680"

# Hull silhouettes as (y, half width) from the top down; symmetric about CX.
HULLS = {
    "pillar": [(66, 11), (116, 17), (121, 30), (140, 30), (BOTTOM, 26)],
    "spar": [(52, 5.5), (BOTTOM, 8.5)],
    "can": [(86, 26), (BOTTOM, 27.5)],
    "cone": [(70, 0.8), (74, 3.5), (BOTTOM, 31)],
}
# Where the topmark stands: the bottom of its box, and whether a lantern sits below it.
TOP = {"pillar": (47, True), "spar": (48, False), "spherical": (58, True)}


def num(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def points(pts):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)


def half_width(hull, y):
    for (y0, w0), (y1, w1) in zip(hull, hull[1:]):
        if y0 <= y <= y1:
            return w0 + (w1 - w0) * (y - y0) / (y1 - y0) if y1 > y0 else w1
    return hull[-1][1] if y > hull[-1][0] else hull[0][1]


def slice_rows(hull, ya, yb):
    """The hull between two heights, as rows (y, half width)."""
    rows = [(ya, half_width(hull, ya))]
    rows += [(y, w) for y, w in hull if ya < y < yb]
    rows.append((yb, half_width(hull, yb)))
    return rows


def band_polygon(hull, ya, yb):
    rows = slice_rows(hull, ya, yb)
    left = [(CX - w, y) for y, w in rows]
    right = [(CX + w, y) for y, w in reversed(rows)]
    return left + right


def stripe_polygon(hull, fa, fb):
    """A vertical stripe between two fractions of the hull's width, following its taper."""
    rows = slice_rows(hull, hull[0][0], hull[-1][0])
    left = [(CX - w + 2 * w * fa, y) for y, w in rows]
    right = [(CX - w + 2 * w * fb, y) for y, w in reversed(rows)]
    return left + right


def outline(hull):
    return band_polygon(hull, hull[0][0], hull[-1][0])


def band_edges(top, count, weights=None):
    weights = weights or [1] * count
    total = sum(weights)
    edges, y = [top], top
    for w in weights:
        y += (WATER - top) * w / total
        edges.append(y)
    edges[-1] = BOTTOM
    return edges


# ---- water, mast, lantern ------------------------------------------------------------------------

def wave(y0, amp, phase):
    pts = []
    for i in range(0, 61):
        x = i * W / 60
        pts.append((x, y0 + amp * math.sin(2 * math.pi * x / 30 + phase)))
    return pts


def water():
    top = wave(WATER, 1.4, 0.0)
    body = top + [(W, H), (0, H)]
    crest = "M " + " L ".join("%s,%s" % (num(x), num(y)) for x, y in top)
    ripple = wave(WATER + 8, 0.9, 1.7)
    ripple_path = "M " + " L ".join("%s,%s" % (num(x), num(y)) for x, y in ripple[8:53])
    return (
        '<polygon id="water" points="%s" fill="url(#sea)" fill-opacity="0.93"/>\n'
        '<path d="%s" fill="none" stroke="#e4f2fb" stroke-width="1.3" stroke-opacity="0.9"/>\n'
        '<path d="%s" fill="none" stroke="#d3e9f7" stroke-width="0.9" stroke-opacity="0.55"/>\n'
        % (points(body), crest, ripple_path))


def defs():
    return (
        "<defs>\n"
        '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8cc4e8"/><stop offset="1" stop-color="#2d6ea8"/></linearGradient>\n'
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#dfe7ec"/><stop offset="0.5" stop-color="#ffffff"/>'
        '<stop offset="1" stop-color="#b9c6cf"/></linearGradient>\n'
        '<radialGradient id="shine" cx="0.35" cy="0.3" r="0.6">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>\n'
        "</defs>\n")


def mast(y_top, y_bottom):
    return '<rect x="%s" y="%s" width="2.6" height="%s" rx="0.8" fill="%s" stroke="%s" stroke-width="0.6"/>\n' % (
        num(CX - 1.3), num(y_top), num(y_bottom - y_top), MAST, OUTLINE)


def lantern(y_bottom):
    """A small lantern of clear glass under a dark cap, standing on y_bottom."""
    return (
        '<rect x="%s" y="%s" width="18" height="3" rx="1" fill="#3d4650" stroke="%s" stroke-width="0.8"/>\n'
        '<rect x="%s" y="%s" width="9" height="8" rx="1.2" fill="url(#glass)" stroke="%s" stroke-width="1"/>\n'
        '<path d="M %s,%s h 11 l -2,-3 h -7 z" fill="#3d4650" stroke="%s" stroke-width="0.8" stroke-linejoin="round"/>\n'
        % (num(CX - 9), num(y_bottom - 3), OUTLINE,
           num(CX - 4.5), num(y_bottom - 11), OUTLINE,
           num(CX - 5.5), num(y_bottom - 11), OUTLINE))


# ---- topmarks ------------------------------------------------------------------------------------

def shape(tag, attrs, colour):
    return '<%s %s fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>\n' % (
        tag, attrs, COLOURS[colour], OUTLINE)


def cone(y_top, up, colour, width=20.0, height=15.0):
    if up:
        pts = [(CX, y_top), (CX + width / 2, y_top + height), (CX - width / 2, y_top + height)]
    else:
        pts = [(CX - width / 2, y_top), (CX + width / 2, y_top), (CX, y_top + height)]
    return shape("polygon", 'points="%s"' % points(pts), colour)


def sphere(cy, r, colour):
    return shape("circle", 'cx="%s" cy="%s" r="%s"' % (num(CX), num(cy), num(r)), colour)


def cross_points(cy, s, a, diagonal):
    if not diagonal:
        pts = [(-a, -s), (a, -s), (a, -a), (s, -a), (s, a), (a, a), (a, s), (-a, s), (-a, a), (-s, a), (-s, -a), (-a, -a)]
    else:
        d = a * math.sqrt(2)
        pts = [(-s, -s), (-s + d, -s), (0, -d), (s - d, -s), (s, -s), (s, -s + d), (d, 0), (s, s - d),
               (s, s), (s - d, s), (0, d), (-s + d, s), (-s, s), (-s, s - d), (-d, 0), (-s, -s + d)]
    return [(CX + x, cy + y) for x, y in pts]


def topmark(kind, bottom):
    """The topmark standing on `bottom`, and the height of the mast that carries it (its top end)."""
    parts = []
    if kind in ("cones-up", "cones-down", "cones-base-to-base", "cones-point-to-point"):
        upper, lower = {"cones-up": (True, True), "cones-down": (False, False),
                        "cones-base-to-base": (True, False), "cones-point-to-point": (False, True)}[kind]
        top = bottom - 34
        parts += [cone(top, upper, "black"), cone(top + 19, lower, "black")]
        reach = top + 7
    elif kind in ("can-red", "can-green"):
        top = bottom - 19
        parts.append(shape("rect", 'x="%s" y="%s" width="17" height="19" rx="0.6"' % (num(CX - 8.5), num(top)),
                           kind.split("-")[1]))
        reach = top + 4
    elif kind in ("cone-red", "cone-green"):
        top = bottom - 19
        parts.append(cone(top, True, kind.split("-")[1], width=22, height=19))
        reach = top + 10
    elif kind == "spheres":
        parts += [sphere(bottom - 28, 8, "black"), sphere(bottom - 8, 8, "black")]
        reach = bottom - 28
    elif kind == "sphere-red":
        parts.append(sphere(bottom - 10, 10, "red"))
        reach = bottom - 10
    elif kind in ("x", "cross"):
        cy = bottom - 12
        colour = "yellow"
        parts.append(shape("polygon", 'points="%s"' % points(cross_points(cy, 11, 3.1, kind == "x")), colour))
        reach = cy
    else:
        raise ValueError(kind)
    return '<g id="topmark">\n' + "".join(parts) + "</g>\n", reach


# ---- hulls ---------------------------------------------------------------------------------------

def shading(hull):
    """A highlight on the left and a shade on the right, following the hull's taper."""
    return (
        '<polygon points="%s" fill="#ffffff" fill-opacity="0.2"/>\n'
        '<polygon points="%s" fill="#000000" fill-opacity="0.14"/>\n'
        % (points(stripe_polygon(hull, 0.1, 0.22)), points(stripe_polygon(hull, 0.78, 1.0))))


def hull_drawing(form, bands=None, stripes=None, weights=None):
    hull = HULLS[form]
    out = []
    if stripes:
        n = len(stripes)
        for i, colour in enumerate(stripes):
            out.append('<polygon id="stripe-%d" points="%s" fill="%s"/>\n'
                       % (i, points(stripe_polygon(hull, i / n, (i + 1) / n)), COLOURS[colour]))
    else:
        edges = band_edges(hull[0][0], len(bands), weights)
        for i, colour in enumerate(bands):
            out.append('<polygon id="band-%d" points="%s" fill="%s"/>\n'
                       % (i, points(band_polygon(hull, edges[i], edges[i + 1])), COLOURS[colour]))
    out.append(shading(hull))
    if form == "can":
        top_y, w = hull[0]
        colour = (stripes or bands)[0]
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="4" fill="%s" stroke="%s" stroke-width="1.4"/>\n'
                   % (num(CX), num(top_y), num(w), COLOURS[colour], OUTLINE))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="2.6" fill="#ffffff" fill-opacity="0.25"/>\n'
                   % (num(CX - 3), num(top_y - 0.5), num(w * 0.6)))
    out.append('<polygon id="hull" points="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>\n'
               % (points(outline(hull)), OUTLINE))
    if form == "pillar":
        out.append('<rect x="%s" y="116.5" width="%s" height="4" fill="#000000" fill-opacity="0.12"/>\n'
                   % (num(CX - 17), num(34)))
    return "".join(out)


def sphere_drawing(stripes):
    cy, r = 112.0, 30.0
    n = len(stripes)
    out = []
    for i, colour in enumerate(stripes):
        x0 = CX - r + 2 * r * i / n
        x1 = CX - r + 2 * r * (i + 1) / n
        d = []
        # down the left edge of the stripe, along the circle, then up its right edge
        def y_on(x, sign):
            return cy + sign * math.sqrt(max(0.0, r * r - (x - CX) ** 2))
        d.append("M %s,%s" % (num(x0), num(y_on(x0, -1))))
        d.append("A %s %s 0 0 1 %s,%s" % (num(r), num(r), num(x1), num(y_on(x1, -1))))
        d.append("L %s,%s" % (num(x1), num(y_on(x1, 1))))
        d.append("A %s %s 0 0 1 %s,%s" % (num(r), num(r), num(x0), num(y_on(x0, 1))))
        d.append("Z")
        out.append('<path id="stripe-%d" d="%s" fill="%s"/>\n' % (i, " ".join(d), COLOURS[colour]))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#shine)"/>\n' % (num(CX), num(cy), num(r)))
    out.append('<circle id="hull" cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.6"/>\n'
               % (num(CX), num(cy), num(r), OUTLINE))
    return "".join(out)


def mark_svg(title, form, top=None, bands=None, stripes=None, weights=None):
    body = []
    if form == "spherical":
        hull_top = 82.0
        body.append(sphere_drawing(stripes))
    else:
        hull_top = HULLS[form][0][0]
        body.append(hull_drawing(form, bands, stripes, weights))
    above = []
    if top:
        bottom, lit = TOP[form]
        mark, reach = topmark(top, bottom)
        base = hull_top - (11 if lit else 0)
        if lit:
            above.append(lantern(hull_top if form != "spherical" else hull_top + 1))
        above.insert(0, mast(reach, base + 1))
        above.append(mark)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
        "<!-- Made by make_marks.py; after IALA R1001, The IALA Maritime Buoyage System. -->\n"
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
        'viewBox="0 0 %d %d">\n<title>%s</title>\n' % (W, H, W, H, title)
        + defs() + "".join(above) + "".join(body) + water() + "</svg>\n")


# ---- the marks -----------------------------------------------------------------------------------

def marks():
    """name -> (title, form, topmark, bands top to bottom, vertical stripes left to right, band weights)."""
    out = {}
    # Lateral marks: port red in region A and green in region B, starboard the other way; can or cone
    # buoys need no topmark, pillars and spars carry one.
    for side, colour_a, colour_b, hull, tm in (("port", "red", "green", "can", "can"),
                                               ("starboard", "green", "red", "cone", "cone")):
        for region, colour in (("a", colour_a), ("b", colour_b)):
            name = "%s-lateral-%s" % (side, region)
            out[name + "-" + hull] = (name, hull, None, [colour], None, None)
            for form in ("pillar", "spar"):
                out[name + "-" + form] = (name, form, "%s-%s" % (tm, colour), [colour], None, None)
    # Preferred channel: the lateral mark of the side to keep, with one broad band of the other colour.
    for side, hull, tm, colour_a, band_a in (("starboard", "can", "can", "red", "green"),
                                             ("port", "cone", "cone", "green", "red")):
        for region, colour, band in (("a", colour_a, band_a), ("b", band_a, colour_a)):
            name = "preferred-%s-%s" % (side, region)
            bands = [colour, band, colour]
            out[name + "-" + hull] = (name, hull, None, bands, None, None)
            for form in ("pillar", "spar"):
                out[name + "-" + form] = (name, form, "%s-%s" % (tm, colour), bands, None, None)
    cardinals = {
        "north-cardinal": ("cones-up", ["black", "yellow"]),
        "east-cardinal": ("cones-base-to-base", ["black", "yellow", "black"]),
        "south-cardinal": ("cones-down", ["yellow", "black"]),
        "west-cardinal": ("cones-point-to-point", ["yellow", "black", "yellow"]),
    }
    for name, (tm, bands) in cardinals.items():
        for form in ("pillar", "spar"):
            out[name + "-" + form] = (name, form, tm, bands, None, None)
    for form in ("pillar", "spar"):
        out["isolated-danger-" + form] = ("isolated-danger", form, "spheres", ["black", "red", "black"], None, None)
    out["safe-water-spherical"] = ("safe-water", "spherical", "sphere-red", None,
                                   ["red", "white", "red", "white", "red"], None)
    out["safe-water-pillar"] = ("safe-water", "pillar", "sphere-red", None, ["red", "white", "red", "white", "red"], None)
    out["special-pillar"] = ("special", "pillar", "x", ["yellow"], None, None)
    for form in ("pillar", "spar"):
        out["emergency-wreck-" + form] = ("emergency-wreck", form, "cross", None, ["blue", "yellow", "blue", "yellow"], None)
    return out


def main():
    where = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, (mark, form, top, bands, stripes, weights) in sorted(marks().items()):
        with open(os.path.join(where, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(mark_svg(mark, form, top, bands, stripes, weights))
    print("\n".join(sorted(marks())))


if __name__ == "__main__":
    main()
