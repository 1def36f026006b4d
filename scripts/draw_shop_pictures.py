#!/usr/bin/env python3
"""Draws the equipment shop's pictures into assets/pictures/shop/.

Each piece of equipment is shown as the stand has it at that level: the base drawing of the
item, repeated as many times as the level gives (1, 2, 3 grills; 2, 4, 6 plates; 3, 6, 9 cokes),
or grown (the fryer). Base drawings are our own, in the house style: flat colours, thick dark
outline, one highlight. Run from the repository root; it rewrites the files it owns."""
import os
import re

OUT = "assets/pictures/shop"
INK = "#3b1e17"
W, H = 420, 280


def svg_body(path):
    """The drawing inside one of our SVG files, with its own width and height."""
    text = open(path, encoding="utf-8").read()
    m = re.search(r'<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>', text, re.S)
    return float(m.group(1)), float(m.group(2)), m.group(3)


def stacked(*layers):
    """Base drawings on top of each other in one box: (w, h, body) with offsets (dx, dy)."""
    w = max(l[0] for l in layers)
    h = max(l[1] + l[3] for l in layers)
    body = "".join(f'<g transform="translate({l[2]},{l[3]})">{l[4]}</g>' for l in layers)
    return w, h, body


def base(path, dx=0, dy=0):
    w, h, b = svg_body(path)
    return (w, h, dx, dy, b)


def drawn(w, h, body):
    return (w, h, 0, 0, body)


# ---- base drawings -----------------------------------------------------------------------------

US_GRILL = svg_body("assets/pictures/US/grill.svg")
COKE = svg_body("assets/pictures/US/coke.svg")
US_PLATE = stacked(base("assets/pictures/US/plate.svg", 0, 20), base("assets/pictures/US/bun-empty.svg", 5, 0))

NOODLES = (
    '<path d="M40,44 Q55,30 70,44 Q85,30 100,44 Q112,34 118,44" fill="none" stroke="#f2c14e" stroke-width="9" '
    'stroke-linecap="round"/><path d="M36,52 Q52,38 68,52 Q84,38 100,52 Q110,44 116,52" fill="none" '
    f'stroke="#e0a92e" stroke-width="7" stroke-linecap="round"/><circle cx="62" cy="40" r="6" fill="#6fbf4a" '
    f'stroke="{INK}" stroke-width="2"/><circle cx="94" cy="42" r="5" fill="#d9482b" stroke="{INK}" stroke-width="2"/>'
)
CHINA_PLATE = stacked(base("assets/pictures/US/plate.svg", 0, 10), drawn(150, 60, NOODLES))

CHINA_BOWL = (130, 100,
              f'<ellipse cx="65" cy="86" rx="40" ry="9" fill="#000" fill-opacity="0.15"/>'
              f'<path d="M8,38 L122,38 Q118,84 65,88 Q12,84 8,38 Z" fill="#c0392b" stroke="{INK}" stroke-width="5" '
              f'stroke-linejoin="round"/><path d="M20,52 L110,52" stroke="#f5c542" stroke-width="6"/>'
              f'<ellipse cx="65" cy="38" rx="57" ry="14" fill="#f7ead0" stroke="{INK}" stroke-width="5"/>'
              f'<ellipse cx="65" cy="38" rx="45" ry="9" fill="#e8a13a"/>'
              f'<path d="M26,70 Q40,80 58,80" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="4" '
              f'stroke-linecap="round"/>')

CHINA_PAN = (180, 90,
             f'<rect x="118" y="30" width="60" height="14" rx="7" fill="#6b4226" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M6,30 L124,30 Q118,80 65,82 Q12,80 6,30 Z" fill="#3d3f46" stroke="{INK}" stroke-width="5" '
             f'stroke-linejoin="round"/><ellipse cx="65" cy="30" rx="59" ry="10" fill="#55585f" stroke="{INK}" '
             f'stroke-width="4"/><path d="M22,48 Q34,66 56,70" fill="none" stroke="#8d929a" stroke-width="4" '
             f'stroke-linecap="round"/>')

CHINA_POT = (140, 130,
             f'<rect x="2" y="52" width="18" height="12" rx="5" fill="#7f858c" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="120" y="52" width="18" height="12" rx="5" fill="#7f858c" stroke="{INK}" stroke-width="4"/>'
             f'<rect x="16" y="34" width="108" height="88" rx="14" fill="#b9bfc6" stroke="{INK}" stroke-width="5"/>'
             f'<rect x="16" y="70" width="108" height="10" fill="#c0392b"/>'
             f'<ellipse cx="70" cy="34" rx="58" ry="13" fill="#d6dbe0" stroke="{INK}" stroke-width="5"/>'
             f'<rect x="60" y="12" width="20" height="14" rx="6" fill="#c0392b" stroke="{INK}" stroke-width="4"/>'
             f'<path d="M30,90 L30,110" stroke="#fff" stroke-opacity="0.7" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M50,8 Q44,0 52,-6 M90,8 Q84,0 92,-6" fill="none" stroke="#ffffff" stroke-opacity="0.8" '
             f'stroke-width="4" stroke-linecap="round"/>')

PIZZA = (
    f'<ellipse cx="75" cy="40" rx="58" ry="28" fill="#f0b64a" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cx="75" cy="40" rx="48" ry="21" fill="#e0512f"/>'
    f'<ellipse cx="75" cy="40" rx="44" ry="18" fill="#ffd979"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#b8322a" stroke="{INK}" stroke-width="2"/>'
              for x, y in ((55, 34), (80, 28), (98, 42), (68, 50), (88, 52)))
    + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#4f8f3a"/>' for x, y in ((64, 40), (90, 34), (78, 46)))
)
ITALY_PLATE = stacked(base("assets/pictures/US/plate.svg", 0, 6), drawn(150, 70, PIZZA))

OVEN = (170, 150,
        f'<path d="M10,140 L10,80 Q10,10 85,10 Q160,10 160,80 L160,140 Z" fill="#c8553d" stroke="{INK}" '
        f'stroke-width="6" stroke-linejoin="round"/>'
        + "".join(f'<path d="M{x1},{y} L{x2},{y}" stroke="#9e3b2a" stroke-width="4"/>'
                  for x1, x2, y in ((22, 148, 60), (14, 156, 95), (14, 156, 125)))
        + f'<path d="M40,140 L40,100 Q40,64 85,64 Q130,64 130,100 L130,140 Z" fill="#2b1408" stroke="{INK}" '
        f'stroke-width="5"/><path d="M56,136 Q70,112 85,130 Q98,108 114,136 Z" fill="#ff9a2e"/>'
        f'<path d="M66,136 Q76,122 85,134 Q94,120 104,136 Z" fill="#ffd34d"/>'
        f'<path d="M30,40 Q50,22 80,20" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="5" '
        f'stroke-linecap="round"/>')

FRIDGE = (170, 250,
          f'<rect x="8" y="8" width="154" height="234" rx="18" fill="#eaf4fb" stroke="{INK}" stroke-width="6"/>'
          f'<rect x="22" y="22" width="126" height="150" rx="10" fill="#8fd0ee" stroke="{INK}" stroke-width="4"/>'
          + "".join(f'<g transform="translate({x},{y}) scale(0.42)">{COKE[2]}</g>'
                    for x in (30, 58, 86, 114) for y in (28, 96))
          + f'<path d="M22,96 L148,96" stroke="{INK}" stroke-width="4"/>'
          f'<rect x="22" y="182" width="126" height="46" rx="8" fill="#c0392b" stroke="{INK}" stroke-width="4"/>'
          f'<path d="M40,205 L130,205" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
          f'<path d="M30,36 L30,150" stroke="#fff" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>')

NO_FRIDGE = (170, 250,
             f'<rect x="8" y="8" width="154" height="234" rx="18" fill="#ffffff" fill-opacity="0.35" stroke="{INK}" '
             f'stroke-width="6" stroke-dasharray="18 12"/>'
             f'<path d="M62,92 Q62,62 86,62 Q110,62 110,86 Q110,104 88,112 L88,134" fill="none" stroke="{INK}" '
             f'stroke-width="12" stroke-linecap="round"/><circle cx="88" cy="166" r="8" fill="{INK}"/>')

BURGER = (
    f'<path d="M30,40 Q30,8 75,8 Q120,8 120,40 Z" fill="#e39b3c" stroke="{INK}" stroke-width="4"/>'
    + "".join(f'<ellipse cx="{x}" cy="{y}" rx="3" ry="2" fill="#fff3c4"/>' for x, y in ((55, 20), (75, 15), (95, 21)))
    + f'<rect x="28" y="38" width="94" height="8" rx="4" fill="#6fbf4a" stroke="{INK}" stroke-width="3"/>'
    f'<rect x="30" y="45" width="90" height="12" rx="6" fill="#7a3b1c" stroke="{INK}" stroke-width="3"/>'
    f'<path d="M30,58 L120,58 Q120,70 75,70 Q30,70 30,58 Z" fill="#e39b3c" stroke="{INK}" stroke-width="4"/>'
)
AUS_PLATE = stacked(base("assets/pictures/US/plate.svg", 0, 14), drawn(150, 70, BURGER))

GRIDDLE = (200, 130,
           f'<rect x="16" y="100" width="14" height="26" fill="#555" stroke="{INK}" stroke-width="4"/>'
           f'<rect x="170" y="100" width="14" height="26" fill="#555" stroke="{INK}" stroke-width="4"/>'
           f'<rect x="6" y="30" width="188" height="76" rx="12" fill="#e07b39" stroke="{INK}" stroke-width="6"/>'
           f'<rect x="18" y="20" width="164" height="24" rx="6" fill="#4a4c53" stroke="{INK}" stroke-width="5"/>'
           + "".join(f'<ellipse cx="{x}" cy="30" rx="30" ry="9" fill="#7a3b1c" stroke="{INK}" stroke-width="3"/>'
                     for x in (62, 138))
           + f'<path d="M20,60 L180,60" stroke="#ffd0a0" stroke-opacity="0.6" stroke-width="5"/>')


def fryer(size):
    """The fryer grows with its level: a wider basket, more chips."""
    w = 130 + 60 * size
    chips = "".join(
        f'<rect x="{18 + i * 13}" y="{8 + (i * 7) % 18}" width="12" height="{56 - (i * 7) % 18}" rx="3" '
        f'fill="#ffd34d" stroke="{INK}" stroke-width="3" transform="rotate({(i % 5 - 2) * 5},{24 + i * 13},40)"/>'
        for i in range((w - 40) // 13))
    body = (chips
            + f'<path d="M6,44 L{w - 6},44 L{w - 18},112 L18,112 Z" fill="#b9bfc6" stroke="{INK}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            + "".join(f'<path d="M{x},50 L{x - 4},106" stroke="#8d929a" stroke-width="3"/>'
                      for x in range(30, w - 20, 22))
            + f'<rect x="{w // 2 - 40}" y="112" width="80" height="14" rx="6" fill="#c0392b" stroke="{INK}" '
            f'stroke-width="4"/>')
    return (w, 130, body)


# ---- layout ------------------------------------------------------------------------------------

def rows_for(n):
    return {1: [1], 2: [2], 3: [3], 4: [2, 2], 6: [3, 3], 9: [5, 4]}[n]


def picture(items, comment, overlap=0.0, scale=None):
    """`items` base drawings (w, h, body) laid out in rows, scaled to fit the picture."""
    rows = rows_for(len(items))
    w, h = items[0][0], items[0][1]
    step_x = w * (1 - overlap)
    row_w = max(rows) * step_x + w * overlap
    step_y = h * (0.72 if len(rows) > 1 else 1)
    total_h = step_y * (len(rows) - 1) + h
    k = scale or min((W - 20) / row_w, (H - 20) / total_h, 1.6)
    out, i = [], 0
    for r, count in enumerate(rows):
        y = (H - total_h * k) / 2 + r * step_y * k
        x0 = (W - (count * step_x + w * overlap) * k) / 2
        for c in range(count):
            out.append(f'<g transform="translate({x0 + c * step_x * k:.1f},{y:.1f}) scale({k:.3f})">{items[i][2]}</g>')
            i += 1
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + "\n".join(out) + "\n</svg>\n")


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def series(name, drawing, counts, what, overlap=0.0):
    for level, n in enumerate(counts):
        write(f"{name}-{level}", picture([drawing] * n, f"{what}: {n} at equipment level {level}", overlap))


def plain(w, h, comment, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def ui_pieces():
    write("pip", plain(40, 40, "A bought level", f'<circle cx="20" cy="20" r="15" fill="#ffd34d" stroke="{INK}" '
                       f'stroke-width="4"/><circle cx="15" cy="15" r="4" fill="#fff" fill-opacity="0.8"/>'))
    write("pip-empty", plain(40, 40, "A level still to buy", f'<circle cx="20" cy="20" r="15" fill="#000" '
                             f'fill-opacity="0.25" stroke="{INK}" stroke-width="4"/>'))
    write("tile-selected", plain(224, 194, "Frame over the selected shop tile",
                                 f'<rect x="6" y="6" width="212" height="182" rx="30" fill="none" stroke="#fff4dc" '
                                 f'stroke-width="12"/><rect x="6" y="6" width="212" height="182" rx="30" fill="none" '
                                 f'stroke="#2e9c4a" stroke-width="6"/>'))
    write("details", plain(700, 700, "Inset of a shop panel where the chosen item is shown",
                           f'<rect x="6" y="6" width="688" height="688" rx="40" fill="#fbe6bf" stroke="#c98a4b" '
                           f'stroke-width="8"/><rect x="40" y="90" width="620" height="280" rx="30" fill="#fff7e6" '
                           f'stroke="#e2b77c" stroke-width="5"/>'))
    # The hub's four tabs.
    write("tab-equipment", picture([US_GRILL], "Hub tab: equipment", scale=1.0).replace(f'width="{W}" height="{H}" viewBox="0 0 {W} {H}"', 'width="220" height="220" viewBox="110 30 200 220"'))
    write("tab-gold", plain(220, 220, "Hub tab: free gold and coins",
                            f'<circle cx="80" cy="150" r="52" fill="#ffcf3f" stroke="{INK}" stroke-width="7"/>'
                            f'<circle cx="80" cy="150" r="34" fill="none" stroke="#e09a1a" stroke-width="6"/>'
                            f'<path d="M110,40 L190,40 L206,100 L94,100 Z" fill="#ffd34d" stroke="{INK}" stroke-width="7" '
                            f'stroke-linejoin="round"/><path d="M112,52 L186,52" stroke="#fff6c8" stroke-width="6"/>'
                            f'<path d="M130,120 L200,120 L214,176 L116,176 Z" fill="#f2b322" stroke="{INK}" '
                            f'stroke-width="7" stroke-linejoin="round"/>'))
    write("tab-special", plain(220, 220, "Hub tab: the special items, a bell",
                               f'<rect x="96" y="14" width="28" height="26" rx="8" fill="#8a5628" stroke="{INK}" stroke-width="6"/>'
                               f'<path d="M40,170 Q44,60 110,42 Q176,60 180,170 Z" fill="#ffcf3f" stroke="{INK}" '
                               f'stroke-width="8" stroke-linejoin="round"/><rect x="26" y="166" width="168" height="24" '
                               f'rx="12" fill="#e09a1a" stroke="{INK}" stroke-width="7"/><circle cx="110" cy="200" r="14" '
                               f'fill="#8a5628" stroke="{INK}" stroke-width="6"/><path d="M70,150 Q72,90 104,70" '
                               f'fill="none" stroke="#fff6c8" stroke-width="10" stroke-linecap="round"/>'))
    write("tab-decoration", plain(220, 220, "Hub tab: decorations, a striped awning",
                                  "".join(f'<path d="M{20 + i * 36},40 L{56 + i * 36},40 L{56 + i * 36},120 Q{38 + i * 36},146 '
                                          f'{20 + i * 36},120 Z" fill="{c}" stroke="{INK}" stroke-width="6" '
                                          f'stroke-linejoin="round"/>' for i, c in enumerate(("#c0392b", "#fff4dc", "#c0392b", "#fff4dc", "#c0392b")))
                                  + f'<rect x="12" y="22" width="196" height="24" rx="10" fill="#8a5628" stroke="{INK}" stroke-width="6"/>'
                                  f'<path d="M70,200 L110,150 L150,200 Z" fill="#2e9c4a" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                                  f'<circle cx="110" cy="146" r="12" fill="#ffd34d" stroke="{INK}" stroke-width="5"/>'))


def main():
    os.makedirs(OUT, exist_ok=True)
    ui_pieces()
    series("us-grill", US_GRILL, (1, 2, 3), "US grills")
    series("us-plate", US_PLATE, (2, 4, 6), "US hot-dog plates")
    series("us-coke", COKE, (3, 6, 9), "US cokes")
    series("china-plate", CHINA_PLATE, (2, 4, 6), "China noodle plates")
    series("china-bowl", CHINA_BOWL, (2, 4, 6), "China soup bowls")
    series("china-pan", CHINA_PAN, (1, 2, 3), "China pans")
    series("china-pot", CHINA_POT, (1, 2, 3), "China soup pots")
    series("italy-plate", ITALY_PLATE, (2, 4, 6), "Italy pizza plates")
    series("italy-coke", COKE, (2, 4, 6), "Italy cokes")
    series("italy-oven", OVEN, (1, 2, 3), "Italy ovens, two places each")
    write("italy-fridge-0", picture([NO_FRIDGE], "Italy: no fridge yet"))
    for level in (1, 2):
        write(f"italy-fridge-{level}", picture([FRIDGE], "Italy coke fridge"))
    series("aus-plate", AUS_PLATE, (2, 4, 6), "Australia burger plates")
    for level in range(3):
        write(f"aus-fries-{level}", picture([fryer(level)], f"Australia fryer at equipment level {level}", scale=1.3))
    series("aus-coke", COKE, (3, 6, 9), "Australia cokes")
    series("aus-grill", GRIDDLE, (1, 2, 3), "Australia griddles")


if __name__ == "__main__":
    main()
