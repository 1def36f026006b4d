#!/usr/bin/env python3
"""Draws the stand decorations (China, Italy and Australia, and the US stand's two richest
designs) and the decoration shop's small pieces into assets/pictures/. Each slot has four designs, each richer than the one before:
1 plain, 2 a pattern, 3 a pattern with trim and motifs, 4 the showpiece (gold trim, ornaments,
shine). Table covers are 1778 x 330, table tops 1778 x 100, like the US stand's. Run from the
repository root."""
import math
import os

INK = "#3b1e17"
CW, CH = 1778, 330   # table cover
TW, TH = 1778, 100   # table top


def svg(w, h, comment, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" {extra}/>'


def planks(w, h, base, line, n):
    out = [rect(-4, 0, w + 8, h, base)]
    for i in range(1, n):
        y = h * i / n
        out.append(f'<path d="M0,{y:.1f} L{w},{y:.1f}" stroke="{line}" stroke-width="4"/>')
    for i in range(0, int(w / 160) + 1):
        x = 80 + i * 160 + (i % 3) * 23
        out.append(f'<path d="M{x},{h * 0.2:.1f} q30,8 60,0" fill="none" stroke="{line}" stroke-width="3" '
                   f'stroke-opacity="0.6"/>')
    return "".join(out)


def stripes(w, h, colours, width, vertical=True):
    out = []
    i = 0
    x = 0
    while x < (w if vertical else h):
        c = colours[i % len(colours)]
        out.append(rect(x, 0, width, h, c) if vertical else rect(0, x, w, width, c))
        x += width
        i += 1
    return "".join(out)


def border(w, h, colour, t, inner=None):
    out = [rect(0, 0, w, t, colour), rect(0, h - t, w, t, colour)]
    if inner:
        out += [rect(0, t, w, t / 3, inner), rect(0, h - t - t / 3, w, t / 3, inner)]
    return "".join(out)


def shine(w, h):
    return (f'<path d="M0,{h * 0.12:.1f} L{w},{h * 0.12:.1f}" stroke="#ffffff" stroke-opacity="0.35" '
            f'stroke-width="{h * 0.05:.1f}"/>')


def studs(w, y, r, fill, step=120):
    return "".join(f'<circle cx="{x}" cy="{y:.1f}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="3"/>'
                   for x in range(step // 2, w, step))


def diamond(cx, cy, r, fill, stroke=INK, sw=3):
    return (f'<path d="M{cx},{cy - r} L{cx + r},{cy} L{cx},{cy + r} L{cx - r},{cy} Z" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"/>')


def lantern(cx, top, s):
    return (f'<path d="M{cx},{top} L{cx},{top + 14 * s}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="{cx}" cy="{top + 44 * s:.1f}" rx="{26 * s:.1f}" ry="{32 * s:.1f}" fill="#e23b2e" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<rect x="{cx - 14 * s:.1f}" y="{top + 10 * s:.1f}" width="{28 * s:.1f}" height="{8 * s:.1f}" '
            f'fill="#f5c542" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 14 * s:.1f}" y="{top + 72 * s:.1f}" width="{28 * s:.1f}" height="{8 * s:.1f}" '
            f'fill="#f5c542" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{cx},{top + 80 * s:.1f} L{cx},{top + 104 * s:.1f}" stroke="#f5c542" stroke-width="6"/>'
            f'<path d="M{cx - 12 * s:.1f},{top + 30 * s:.1f} Q{cx - 20 * s:.1f},{top + 44 * s:.1f} '
            f'{cx - 12 * s:.1f},{top + 58 * s:.1f}" fill="none" stroke="#ffb0a0" stroke-width="4"/>')


def cloud(cx, cy, s, fill, stroke):
    return (f'<path d="M{cx - 40 * s:.1f},{cy} q0,-24 22,-24 q8,-20 30,-10 q22,-8 28,14 q22,2 18,20 z" '
            f'transform="translate(0,0)" fill="{fill}" stroke="{stroke}" stroke-width="4"/>')


def dots_ring(cx, cy, r, n, dot, fill):
    return "".join(f'<circle cx="{cx + r * math.cos(2 * math.pi * k / n):.1f}" '
                   f'cy="{cy + r * math.sin(2 * math.pi * k / n):.1f}" r="{dot}" fill="{fill}"/>' for k in range(n))


def outline(w, h):
    return f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" fill="none" stroke="{INK}" stroke-width="4"/>'


# ---- China: red and gold -------------------------------------------------------------------

def china_cover(n):
    w, h = CW, CH
    if n == 1:
        return "Stand front: plain red boards", planks(w, h, "#b8372b", "#962a20", 3) + outline(w, h)
    if n == 2:
        body = rect(-4, 0, w + 8, h, "#c0392b")
        for x in range(0, w + 60, 60):
            for y in range(30, h, 60):
                body += diamond(x + (30 if (y // 60) % 2 else 0), y, 14, "none", "#f0b848", 4)
        return "Stand front: red with a gold lattice", body + outline(w, h)
    if n == 3:
        body = rect(-4, 0, w + 8, h, "#c0392b") + border(w, h, "#f5c542", 26, "#8a1f16")
        for x in range(110, w, 220):
            body += cloud(x, 180, 1.4, "#e0574a", "#f5c542")
        for x in range(55, w, 110):
            body += f'<path d="M{x},26 L{x},70" stroke="#f5c542" stroke-width="5"/><circle cx="{x}" cy="78" r="8" fill="#f5c542"/>'
        return "Stand front: red with clouds, gold trim and tassels", body + outline(w, h)
    body = (f'<defs><linearGradient id="lq" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d4402f"/>'
            f'<stop offset="1" stop-color="#8a1f16"/></linearGradient></defs>' + rect(-4, 0, w + 8, h, "url(#lq)"))
    for row, y in enumerate(range(120, h - 30, 46)):
        for x in range(-40 + (row % 2) * 40, w + 80, 80):
            body += (f'<path d="M{x - 40},{y} A40,40 0 0 1 {x + 40},{y}" fill="none" stroke="#f5c542" '
                     f'stroke-width="5" stroke-opacity="0.8"/>')
    body += border(w, h, "#f5c542", 34, "#6a140e") + studs(w, 17, 9, "#fff2a8", 90) + studs(w, h - 17, 9, "#fff2a8", 90)
    for x in range(150, w, 300):
        body += lantern(x, 34, 1.2)
    return "Stand front: gold waves on lacquer red, lanterns and studded gold trim", body + shine(w, h) + outline(w, h)


def china_top(n):
    w, h = TW, TH
    if n == 1:
        return "Table top: dark wooden boards", planks(w, h, "#7a3b1c", "#5e2c14", 2) + outline(w, h)
    if n == 2:
        return "Table top: red with a gold band", (rect(-4, 0, w + 8, h, "#b8372b") + rect(0, 40, w, 20, "#f0b848")
                                                   + outline(w, h))
    if n == 3:
        body = rect(-4, 0, w + 8, h, "#c0392b") + border(w, h, "#f5c542", 12)
        for x in range(40, w, 80):
            body += diamond(x, 50, 18, "#f5c542")
        return "Table top: red with gold diamonds and trim", body + outline(w, h)
    body = rect(-4, 0, w + 8, h, "#2b1408") + border(w, h, "#f5c542", 14, "#c0392b")
    for x in range(60, w, 120):
        body += (f'<circle cx="{x}" cy="50" r="22" fill="#c0392b" stroke="#f5c542" stroke-width="5"/>'
                 f'<circle cx="{x}" cy="50" r="8" fill="#f5c542"/>')
        body += diamond(x + 60, 50, 10, "#f5c542", "#f5c542", 1)
    return "Table top: black lacquer with gold coins and red-gold trim", body + shine(w, h) + outline(w, h)


# ---- Italy: green, white, red --------------------------------------------------------------

def italy_cover(n):
    w, h = CW, CH
    if n == 1:
        return "Stand front: plain white boards", planks(w, h, "#f4efe4", "#d8cfbd", 3) + outline(w, h)
    if n == 2:
        return "Stand front: green, white and red stripes", stripes(w, h, ("#2e9c4a", "#f7f3ea", "#c8372d"), 120) + outline(w, h)
    if n == 3:
        body = ""
        for i, x in enumerate(range(0, w + 60, 60)):
            for j, y in enumerate(range(0, h, 60)):
                body += rect(x, y, 60, 60, "#d8453a" if (i + j) % 2 else "#fbf6ee")
        body += border(w, h, "#2e9c4a", 24)
        for x in range(120, w, 240):
            body += (f'<ellipse cx="{x}" cy="170" rx="34" ry="24" fill="#ffe14d" stroke="{INK}" stroke-width="4"/>'
                     f'<path d="M{x + 20},150 q20,-20 40,-6 q-18,14 -40,6 z" fill="#4f9f3a" stroke="{INK}" stroke-width="3"/>')
        return "Stand front: red check with lemons and a green border", body + outline(w, h)
    body = (f'<defs><linearGradient id="mb" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fbf8f2"/>'
            f'<stop offset="1" stop-color="#e4ddd0"/></linearGradient></defs>' + rect(-4, 0, w + 8, h, "url(#mb)"))
    for x in range(0, w, 260):
        body += (f'<path d="M{x},{h} q60,-120 140,-160 q50,-30 120,-40" fill="none" stroke="#b9b1a4" '
                 f'stroke-width="3" stroke-opacity="0.7"/>')
    body += rect(0, 40, w, 14, "#2e9c4a") + rect(0, 54, w, 14, "#f7f3ea") + rect(0, 68, w, 14, "#c8372d")
    for x in range(0, w, 180):
        body += (f'<path d="M{x},90 Q{x + 90},170 {x + 180},90" fill="none" stroke="#4f7f2a" stroke-width="8"/>'
                 + "".join(f'<ellipse cx="{x + 30 + k * 30}" cy="{110 + 22 * math.sin(k):.1f}" rx="14" ry="7" '
                           f'fill="#6fa83a" stroke="{INK}" stroke-width="2" transform="rotate(-25,{x + 30 + k * 30},110)"/>'
                           for k in range(5))
                 + f'<circle cx="{x + 90}" cy="138" r="9" fill="#3b2a4a" stroke="{INK}" stroke-width="2"/>')
    body += border(w, h, "#d9a93a", 30, "#8a6a20") + studs(w, h - 15, 8, "#fff2a8", 100)
    return "Stand front: marble with a tricolour band, olive garlands and gold trim", body + shine(w, h) + outline(w, h)


def italy_top(n):
    w, h = TW, TH
    if n == 1:
        return "Table top: light wooden boards", planks(w, h, "#d9a86a", "#b98a50", 2) + outline(w, h)
    if n == 2:
        return "Table top: green and white strip", (rect(-4, 0, w + 8, h, "#f7f3ea") + rect(0, 30, w, 40, "#2e9c4a")
                                                    + outline(w, h))
    if n == 3:
        body = stripes(w, h, ("#2e9c4a", "#f7f3ea", "#c8372d"), 60) + border(w, h, "#f7f3ea", 14)
        return "Table top: tricolour blocks with a white edge", body + outline(w, h)
    body = rect(-4, 0, w + 8, h, "#f3eee4") + border(w, h, "#d9a93a", 14, "#2e9c4a")
    for x in range(50, w, 100):
        body += (f'<circle cx="{x}" cy="50" r="16" fill="#c8372d" stroke="{INK}" stroke-width="3"/>'
                 f'<path d="M{x},34 q8,-10 16,-6" stroke="#2e9c4a" stroke-width="5" fill="none"/>')
    return "Table top: marble with tomatoes and a gold and green edge", body + shine(w, h) + outline(w, h)


# ---- Australia: orange and teal ------------------------------------------------------------

def aus_cover(n):
    w, h = CW, CH
    if n == 1:
        return "Stand front: plain orange planks", planks(w, h, "#e08a3c", "#b86a26", 4) + outline(w, h)
    if n == 2:
        body = rect(-4, 0, w + 8, h, "#1f9a9a")
        for y in range(40, h, 70):
            waves = "".join(f"Q{x + 45},{y - 24} {x + 90},{y} " for x in range(0, w, 90))
            body += f'<path d="M0,{y} {waves}" fill="none" stroke="#8fe0d8" stroke-width="6"/>'
        return "Stand front: teal with light waves", body + outline(w, h)
    if n == 3:
        body = rect(-4, 0, w + 8, h, "#c8642a") + border(w, h, "#1f9a9a", 22)
        for x in range(110, w, 220):
            body += dots_ring(x, 165, 70, 22, 7, "#fff1d0") + dots_ring(x, 165, 44, 14, 7, "#f5c542") + \
                f'<circle cx="{x}" cy="165" r="18" fill="#1f9a9a" stroke="{INK}" stroke-width="3"/>'
        return "Stand front: ochre with dot circles and a teal border", body + outline(w, h)
    body = (f'<defs><linearGradient id="ss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb347"/>'
            f'<stop offset="0.55" stop-color="#e0573a"/><stop offset="1" stop-color="#7a2a4a"/></linearGradient></defs>'
            + rect(-4, 0, w + 8, h, "url(#ss)"))
    for x in range(150, w, 300):
        body += (dots_ring(x, 170, 96, 30, 7, "#fff1d0") + dots_ring(x, 170, 70, 24, 7, "#1f9a9a")
                 + dots_ring(x, 170, 46, 16, 7, "#f5c542")
                 + f'<circle cx="{x}" cy="170" r="24" fill="#fff1d0" stroke="{INK}" stroke-width="4"/>')
        body += (f'<path d="M{x + 150},{h - 40} q0,-130 22,-190 q22,60 22,190 z" fill="#1f9a9a" stroke="{INK}" '
                 f'stroke-width="4"/><path d="M{x + 172},{h - 210} L{x + 172},{h - 40}" stroke="#fff1d0" stroke-width="5"/>')
    body += border(w, h, "#f5c542", 28, "#1f6a6a") + studs(w, 14, 8, "#fff2a8", 100)
    return "Stand front: sunset with dot art, surfboards and gold trim", body + shine(w, h) + outline(w, h)


def aus_top(n):
    w, h = TW, TH
    if n == 1:
        return "Table top: weathered shed boards", planks(w, h, "#a5744a", "#82562f", 2) + outline(w, h)
    if n == 2:
        return "Table top: teal with an orange stripe", (rect(-4, 0, w + 8, h, "#1f9a9a") + rect(0, 42, w, 16, "#e08a3c")
                                                         + outline(w, h))
    if n == 3:
        body = rect(-4, 0, w + 8, h, "#c8642a") + border(w, h, "#1f9a9a", 12)
        for x in range(30, w, 60):
            body += f'<circle cx="{x}" cy="50" r="9" fill="#fff1d0"/><circle cx="{x + 30}" cy="50" r="6" fill="#f5c542"/>'
        return "Table top: ochre with dot rows and a teal edge", body + outline(w, h)
    body = rect(-4, 0, w + 8, h, "#1f6a6a") + border(w, h, "#f5c542", 14, "#e0573a")
    for x in range(60, w, 120):
        body += dots_ring(x, 50, 22, 12, 4, "#fff1d0") + f'<circle cx="{x}" cy="50" r="10" fill="#f5c542" stroke="{INK}" stroke-width="2"/>'
    return "Table top: deep teal with dot suns and a gold and red edge", body + shine(w, h) + outline(w, h)


# ---- US: red, navy and yellow (designs 1 and 2 are drawn by hand) -----------------------------

def star(cx, cy, r, fill, stroke=INK, sw=3):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def us_cover(n):
    w, h = CW, CH
    if n == 3:
        body = stripes(w, h, ("#c8372d", "#fbf3e4"), 44, vertical=False)
        body += rect(0, 0, w, 90, "#2f4a8a") + border(w, h, "#f5c542", 16)
        for x in range(60, w, 120):
            body += star(x, 52, 22, "#ffffff", "#ffffff", 1)
        return "Stand front: red and cream stripes under a navy band of stars, gold trim", body + outline(w, h)
    body = (f'<defs><linearGradient id="nv" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a5aa8"/>'
            f'<stop offset="1" stop-color="#1e2f5e"/></linearGradient></defs>' + rect(-4, 0, w + 8, h, "url(#nv)"))
    for x in range(0, w, 160):
        body += f'<path d="M{x},{h} L{x + 80},110 L{x + 160},{h} Z" fill="#c8372d" fill-opacity="0.85"/>'
    body += rect(0, 60, w, 56, "#c8372d") + border(w, h, "#f5c542", 30, "#a8322a")
    for x in range(45, w, 90):
        body += (f'<circle cx="{x}" cy="88" r="14" fill="#fff6c8" stroke="{INK}" stroke-width="3"/>'
                 f'<circle cx="{x}" cy="88" r="22" fill="#fff6c8" fill-opacity="0.25"/>')
    for x in range(180, w, 360):
        body += (f'<circle cx="{x}" cy="215" r="62" fill="#f5c542" stroke="{INK}" stroke-width="5"/>'
                 f'<circle cx="{x}" cy="215" r="48" fill="#c8372d" stroke="#fff6c8" stroke-width="4"/>'
                 + star(x, 215, 34, "#ffffff"))
    body += studs(w, 15, 8, "#fff2a8", 100) + studs(w, h - 15, 8, "#fff2a8", 100)
    return "Stand front: navy and red with marquee lights, star badges and gold trim", body + shine(w, h) + outline(w, h)


def us_top(n):
    w, h = TW, TH
    if n == 3:
        body = ""
        for i, x in enumerate(range(0, w + 50, 50)):
            body += rect(x, 14, 50, 36, "#222222" if i % 2 else "#fbf8f2") + rect(x, 50, 50, 36, "#fbf8f2" if i % 2 else "#222222")
        body += border(w, h, "#c9ced6", 14, "#8d939c")
        return "Table top: diner check with chrome edges", body + shine(w, h) + outline(w, h)
    body = rect(-4, 0, w + 8, h, "#b8372b") + border(w, h, "#f5c542", 14, "#2f4a8a")
    for x in range(50, w, 100):
        body += star(x, 50, 20, "#fff6c8")
    return "Table top: red lacquer with stars and a gold and navy edge", body + shine(w, h) + outline(w, h)


def pieces():
    write("assets/pictures/shop/thumb-selected.svg", svg(130, 80, "Frame over the design looked at",
          f'<rect x="5" y="5" width="120" height="70" rx="14" fill="none" stroke="#fff4dc" stroke-width="10"/>'
          f'<rect x="5" y="5" width="120" height="70" rx="14" fill="none" stroke="#2e9c4a" stroke-width="5"/>'))
    write("assets/pictures/shop/slot-locked.svg", svg(780, 380, "Cover over a closed country's decoration slot",
          f'<rect x="6" y="6" width="768" height="368" rx="40" fill="#8a5628" stroke="{INK}" stroke-width="8"/>'
          f'<rect x="30" y="30" width="720" height="320" rx="28" fill="#6e4220"/>'))
    arrow = (f'<path d="M20,10 L80,75 L20,140 Z" fill="#ffcf3f" stroke="{INK}" stroke-width="8" '
             f'stroke-linejoin="round"/><path d="M30,30 L62,66" stroke="#fff6c8" stroke-width="7" stroke-linecap="round"/>')
    write("assets/pictures/shop/arrow-right.svg", svg(90, 150, "Next page", arrow))
    write("assets/pictures/shop/arrow-left.svg", svg(90, 150, "Previous page",
                                                     f'<g transform="translate(90,0) scale(-1,1)">{arrow}</g>'))


def main():
    pieces()
    for n in range(1, 5):
        for path, (w, h), draw in (
                (f"China/{n}", (CW, CH), china_cover), (f"China/a-{n}", (TW, TH), china_top),
                (f"Italy/{n}", (CW, CH), italy_cover), (f"Italy/top-strip-{n}", (TW, TH), italy_top),
                (f"Aus/{n}", (CW, CH), aus_cover), (f"Aus/top-shed-{n}", (TW, TH), aus_top)):
            comment, body = draw(n)
            write(f"assets/pictures/{path}.svg", svg(w, h, comment, body))
    for n in (3, 4):
        write(f"assets/pictures/US/base-flat-{n}.svg", svg(CW, CH, *us_cover(n)))
        write(f"assets/pictures/US/top-floor-{n}.svg", svg(TW, TH, *us_top(n)))


if __name__ == "__main__":
    main()
