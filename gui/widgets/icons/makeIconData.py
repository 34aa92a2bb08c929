#!/usr/bin/env python3
"""Draws the built-in icons and writes them as C++ data blocks.

Each icon is drawn from a few shapes in unit coordinates, sampled 4 x 4 per
pixel, so one motif serves 12, 16 and 24 pixel sizes. Run from this folder:
python3 makeIconData.py > oxPredefinedBitmapsData.cpp
"""
import math
import sys

S = 4  # samples per pixel and direction


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(w)] for _ in range(h)]

    def shape(self, inside, colour, box=(0.0, 0.0, 1.0, 1.0)):
        r, g, b = colour
        x0 = max(0, int(box[0] * self.w) - 1)
        x1 = min(self.w, int(box[2] * self.w) + 2)
        y0 = max(0, int(box[1] * self.h) - 1)
        y1 = min(self.h, int(box[3] * self.h) + 2)
        for j in range(y0, y1):
            for i in range(x0, x1):
                hits = 0
                for sj in range(S):
                    for si in range(S):
                        u = (i + (si + 0.5) / S) / self.w
                        v = (j + (sj + 0.5) / S) / self.h
                        if inside(u, v):
                            hits += 1
                a = hits / (S * S)
                if a == 0:
                    continue
                pr, pg, pb, pa = self.px[j][i]
                na = a + pa * (1 - a)
                mix = lambda c, pc: (c * a + pc * pa * (1 - a)) / na
                self.px[j][i] = (mix(r, pr), mix(g, pg), mix(b, pb), na)

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda u, v: x0 <= u <= x1 and y0 <= v <= y1, c, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, w, c):
        self.shape(lambda u, v: x0 <= u <= x1 and y0 <= v <= y1 and
                   not (x0 + w < u < x1 - w and y0 + w < v < y1 - w), c, (x0, y0, x1, y1))

    def circle(self, cx, cy, r, c):
        self.shape(lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r, c, (cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, r, w, c, a0=0.0, a1=360.0):
        def inside(u, v):
            d = math.hypot(u - cx, v - cy)
            if not (r - w / 2 <= d <= r + w / 2):
                return False
            ang = math.degrees(math.atan2(cy - v, u - cx)) % 360
            return a0 <= ang <= a1 if a0 <= a1 else (ang >= a0 or ang <= a1)
        self.shape(inside, c, (cx - r - w, cy - r - w, cx + r + w, cy + r + w))

    def line(self, x0, y0, x1, y1, w, c):
        dx, dy = x1 - x0, y1 - y0
        n = dx * dx + dy * dy or 1e-9

        def inside(u, v):
            t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / n))
            return math.hypot(u - x0 - t * dx, v - y0 - t * dy) <= w / 2
        self.shape(inside, c, (min(x0, x1) - w, min(y0, y1) - w, max(x0, x1) + w, max(y0, y1) + w))

    def poly(self, pts, c):
        def inside(u, v):
            odd = False
            k = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xk, yk = pts[k]
                if (yi > v) != (yk > v) and u < (xk - xi) * (v - yi) / (yk - yi) + xi:
                    odd = not odd
                k = i
            return odd
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.shape(inside, c, (min(xs), min(ys), max(xs), max(ys)))

    def polyline(self, pts, w, c):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], w, c)

    def bytes(self):
        out = []
        for row in self.px:
            for r, g, b, a in row:
                out += [round(r), round(g), round(b), round(a * 255)]
        return out


BLACK = (0, 0, 0)
DARK = (60, 60, 60)
GREY = (128, 128, 128)
LIGHT = (220, 220, 220)
WHITE = (255, 255, 255)
RED = (210, 30, 30)
ORANGE = (240, 140, 20)
YELLOW = (245, 200, 40)
GREEN = (40, 160, 50)
BLUE = (40, 90, 200)
BROWN = (150, 100, 40)
T = 0.1  # stroke width


def gear(c, cx, cy, r, col):
    for k in range(8):
        a = math.radians(k * 45)
        c.line(cx + 0.6 * r * math.cos(a), cy + 0.6 * r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a),
               r * 0.35, col)
    c.circle(cx, cy, r * 0.72, col)
    c.circle(cx, cy, r * 0.3, WHITE)


def document(c, col=WHITE, x0=0.2, y0=0.08, x1=0.8, y1=0.92):
    c.poly([(x0, y0), (x1 - 0.2, y0), (x1, y0 + 0.2), (x1, y1), (x0, y1)], DARK)
    c.poly([(x0 + 0.07, y0 + 0.07), (x1 - 0.23, y0 + 0.07), (x1 - 0.07, y0 + 0.23), (x1 - 0.07, y1 - 0.07),
            (x0 + 0.07, y1 - 0.07)], col)
    for k in range(3):
        y = y0 + 0.35 + k * 0.15
        c.line(x0 + 0.15, y, x1 - 0.15, y, 0.05, GREY)


def floppy(c, col=BLUE):
    c.rect(0.1, 0.1, 0.9, 0.9, col)
    c.rect(0.27, 0.1, 0.73, 0.4, WHITE)
    c.rect(0.25, 0.55, 0.75, 0.9, LIGHT)
    c.rect(0.55, 0.15, 0.65, 0.35, col)


def folder(c, open_=False):
    c.poly([(0.08, 0.22), (0.4, 0.22), (0.48, 0.32), (0.92, 0.32), (0.92, 0.85), (0.08, 0.85)], BROWN)
    if open_:
        c.poly([(0.2, 0.45), (0.98, 0.45), (0.85, 0.85), (0.08, 0.85)], YELLOW)
    else:
        c.rect(0.08, 0.4, 0.92, 0.85, YELLOW)


def arrow(c, direction, col=BLUE, w=0.22):
    pts = {'up': [(0.5, 0.12), (0.88, 0.55), (0.62, 0.55), (0.62, 0.88), (0.38, 0.88), (0.38, 0.55), (0.12, 0.55)]}
    base = pts['up']
    rot = {'up': lambda p: p, 'down': lambda p: (p[0], 1 - p[1]), 'left': lambda p: (p[1], p[0]),
           'right': lambda p: (1 - p[1], p[0])}[direction]
    c.poly([rot(p) for p in base], col)


def magnifier(c, sym=None):
    c.ring(0.4, 0.4, 0.26, 0.1, DARK)
    c.circle(0.4, 0.4, 0.21, (200, 230, 255))
    c.line(0.6, 0.6, 0.9, 0.9, 0.16, DARK)
    if sym == '+':
        c.line(0.27, 0.4, 0.53, 0.4, 0.08, BLACK)
        c.line(0.4, 0.27, 0.4, 0.53, 0.08, BLACK)
    elif sym == '-':
        c.line(0.27, 0.4, 0.53, 0.4, 0.08, BLACK)
    elif sym == 'x':
        c.line(0.27, 0.4, 0.53, 0.4, 0.06, RED)
    elif sym == 'y':
        c.line(0.4, 0.27, 0.4, 0.53, 0.06, RED)
    elif sym == '>':
        c.poly([(0.32, 0.28), (0.52, 0.4), (0.32, 0.52)], GREEN)
    elif sym == '<':
        c.poly([(0.48, 0.28), (0.28, 0.4), (0.48, 0.52)], GREEN)
    elif sym == '1':
        c.frame(0.28, 0.3, 0.52, 0.5, 0.05, BLACK)


def cross(c, col, w=0.18, m=0.2):
    c.line(m, m, 1 - m, 1 - m, w, col)
    c.line(m, 1 - m, 1 - m, m, w, col)


def check(c, col, w=0.16):
    c.polyline([(0.15, 0.55), (0.4, 0.8), (0.85, 0.22)], w, col)


def attention(c, col):
    c.poly([(0.5, 0.06), (0.95, 0.9), (0.05, 0.9)], col)
    c.line(0.5, 0.35, 0.5, 0.63, 0.12, BLACK)
    c.circle(0.5, 0.77, 0.06, BLACK)


def round_sign(c, col):
    c.circle(0.5, 0.5, 0.44, col)


def info(c, col=BLUE):
    round_sign(c, col)
    c.circle(0.5, 0.28, 0.07, WHITE)
    c.line(0.5, 0.42, 0.5, 0.76, 0.13, WHITE)


def stop(c):
    pts = [(0.5 + 0.45 * math.cos(math.radians(22.5 + 45 * k)), 0.5 + 0.45 * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    c.poly(pts, RED)
    c.line(0.25, 0.5, 0.75, 0.5, 0.14, WHITE)


def plot(c, col=BLUE):
    c.line(0.12, 0.08, 0.12, 0.9, 0.08, DARK)
    c.line(0.1, 0.88, 0.92, 0.88, 0.08, DARK)
    c.polyline([(0.15, 0.7), (0.35, 0.35), (0.55, 0.6), (0.75, 0.25), (0.9, 0.4)], 0.08, col)


def window(c, title=BLUE):
    c.rect(0.08, 0.12, 0.92, 0.88, DARK)
    c.rect(0.14, 0.3, 0.86, 0.82, WHITE)
    c.rect(0.14, 0.16, 0.86, 0.26, title)


def tab(c, sym=None):
    c.poly([(0.05, 0.85), (0.05, 0.35), (0.15, 0.2), (0.55, 0.2), (0.65, 0.35), (0.95, 0.35), (0.95, 0.85)], DARK)
    c.rect(0.12, 0.42, 0.88, 0.78, WHITE)
    if sym == '+':
        c.line(0.5, 0.47, 0.5, 0.73, 0.1, GREEN)
        c.line(0.37, 0.6, 0.63, 0.6, 0.1, GREEN)
    elif sym == '-':
        c.line(0.37, 0.6, 0.63, 0.6, 0.1, RED)


def plus(c, col=GREEN, cx=0.5, cy=0.5, r=0.38, w=0.2):
    c.line(cx - r, cy, cx + r, cy, w, col)
    c.line(cx, cy - r, cx, cy + r, w, col)


def switch(c, on):
    c.rect(0.1, 0.32, 0.9, 0.68, GREEN if on else GREY)
    c.circle(0.68 if on else 0.32, 0.5, 0.2, WHITE)


def schematic(c):
    c.polyline([(0.05, 0.5), (0.22, 0.5), (0.3, 0.3), (0.42, 0.7), (0.54, 0.3), (0.66, 0.7), (0.74, 0.5),
                (0.95, 0.5)], 0.09, DARK)


def draw(name, c):
    base = name
    for suffix in ('_16_16', '_12_12', '_16', '_12', '_24'):
        if base.endswith(suffix):
            base = base[: -len(suffix)]
            break
    if base in ('settings icon, 12 × 12', 'settings icon, 16 × 16'):
        gear(c, 0.5, 0.5, 0.45, DARK)
    elif base == 'document settings icon, 16 × 16':
        document(c)
        gear(c, 0.68, 0.68, 0.3, DARK)
    elif base == 'filters':
        c.poly([(0.08, 0.12), (0.92, 0.12), (0.6, 0.5), (0.6, 0.9), (0.4, 0.78), (0.4, 0.5)], BLUE)
    elif base in ('save_file', 'filesave'):
        floppy(c)
    elif base == 'save_as':
        floppy(c)
        c.line(0.55, 0.95, 0.95, 0.55, 0.14, ORANGE)
    elif base == 'exit':
        c.rect(0.1, 0.08, 0.55, 0.92, BROWN)
        arrow(c, 'right', RED)
    elif base in ('file_open', 'open_folder'):
        folder(c, True)
    elif base == 'closed_folder':
        folder(c)
    elif base in ('document',):
        document(c)
    elif base == 'document_new':
        document(c)
        plus(c, GREEN, 0.72, 0.72, 0.2, 0.12)
    elif base == 'recent_document':
        document(c)
        c.circle(0.7, 0.7, 0.25, BLUE)
        c.line(0.7, 0.7, 0.7, 0.55, 0.06, WHITE)
        c.line(0.7, 0.7, 0.82, 0.7, 0.06, WHITE)
    elif base == 'undo':
        c.ring(0.55, 0.55, 0.3, 0.14, BLUE, 300, 180)
        c.poly([(0.05, 0.5), (0.45, 0.5), (0.25, 0.8)], BLUE)
    elif base == 'tab_add':
        tab(c, '+')
    elif base == 'tab':
        tab(c)
    elif base == 'tab_remove':
        tab(c, '-')
    elif base == 'plot_new':
        plot(c)
        plus(c, GREEN, 0.78, 0.2, 0.15, 0.1)
    elif base == 'grid':
        c.frame(0.08, 0.08, 0.92, 0.92, 0.07, DARK)
        for k in (0.36, 0.64):
            c.line(k, 0.08, k, 0.92, 0.06, DARK)
            c.line(0.08, k, 0.92, k, 0.06, DARK)
    elif base.startswith('zoom') or base == 'unzoom':
        magnifier(c, {'zoom_in': '+', 'zoom_out': '-', 'zoom_next': '>', 'zoom_prev': '<', 'zoom_x': 'x',
                      'zoom_y': 'y', 'unzoom': '1'}[base])
    elif base == 'cursor':
        c.line(0.5, 0.05, 0.5, 0.95, 0.1, RED)
        c.line(0.2, 0.5, 0.8, 0.5, 0.06, DARK)
    elif base == 'annotation':
        c.rect(0.08, 0.12, 0.92, 0.65, YELLOW)
        c.poly([(0.25, 0.6), (0.5, 0.6), (0.2, 0.92)], YELLOW)
        c.line(0.2, 0.3, 0.8, 0.3, 0.06, DARK)
        c.line(0.2, 0.46, 0.65, 0.46, 0.06, DARK)
    elif base == 'move':
        for d in ('up', 'down', 'left', 'right'):
            pass
        c.line(0.5, 0.1, 0.5, 0.9, 0.1, DARK)
        c.line(0.1, 0.5, 0.9, 0.5, 0.1, DARK)
        c.poly([(0.5, 0.02), (0.66, 0.2), (0.34, 0.2)], DARK)
        c.poly([(0.5, 0.98), (0.66, 0.8), (0.34, 0.8)], DARK)
        c.poly([(0.02, 0.5), (0.2, 0.34), (0.2, 0.66)], DARK)
        c.poly([(0.98, 0.5), (0.8, 0.34), (0.8, 0.66)], DARK)
    elif base == 'bug':
        for y in (0.35, 0.55, 0.75):
            c.line(0.12, y, 0.88, y, 0.07, DARK)
        c.circle(0.5, 0.58, 0.28, RED)
        c.circle(0.5, 0.25, 0.14, DARK)
        c.line(0.5, 0.35, 0.5, 0.85, 0.05, DARK)
    elif base in ('up_arrow', 'down_arrow', 'left_arrow', 'right_arrow'):
        arrow(c, base.split('_')[0])
    elif base == 'nocli':
        c.rect(0.1, 0.25, 0.9, 0.75, DARK)
        c.polyline([(0.2, 0.38), (0.35, 0.5), (0.2, 0.62)], 0.07, WHITE)
        c.ring(0.5, 0.5, 0.42, 0.1, RED)
        c.line(0.2, 0.2, 0.8, 0.8, 0.1, RED)
    elif base == 'info':
        info(c)
    elif base == 'info_black':
        info(c, BLACK)
    elif base == 'split_ver':
        c.frame(0.08, 0.1, 0.92, 0.9, 0.08, DARK)
        c.line(0.5, 0.1, 0.5, 0.9, 0.08, DARK)
    elif base == 'split_hor':
        c.frame(0.08, 0.1, 0.92, 0.9, 0.08, DARK)
        c.line(0.08, 0.5, 0.92, 0.5, 0.08, DARK)
    elif base == 'browser':
        window(c)
        for y in (0.42, 0.56, 0.7):
            c.line(0.22, y, 0.78, y, 0.06, GREY)
    elif base == 'edit':
        c.poly([(0.15, 0.85), (0.2, 0.65), (0.7, 0.15), (0.85, 0.3), (0.35, 0.8)], ORANGE)
        c.poly([(0.15, 0.85), (0.2, 0.65), (0.35, 0.8)], DARK)
    elif base == 'execute':
        gear(c, 0.45, 0.45, 0.38, GREY)
        c.poly([(0.55, 0.5), (0.95, 0.72), (0.55, 0.95)], GREEN)
    elif base == 'delete_bmp':
        cross(c, RED)
    elif base == 'attention':
        attention(c, YELLOW)
    elif base == 'attention_red':
        attention(c, RED)
    elif base == 'red_cross':
        round_sign(c, RED)
        cross(c, WHITE, 0.13, 0.3)
    elif base == 'orange_cross':
        round_sign(c, ORANGE)
        cross(c, WHITE, 0.13, 0.3)
    elif base == 'stop':
        stop(c)
    elif base in ('check_green', 'green_check'):
        check(c, GREEN)
    elif base == 'black_check':
        check(c, BLACK)
    elif base == 'check2':
        c.frame(0.08, 0.08, 0.92, 0.92, 0.08, DARK)
        check(c, BLACK, 0.12)
    elif base == 'aim_offline':
        c.ring(0.5, 0.5, 0.36, 0.08, GREY)
        c.ring(0.5, 0.5, 0.16, 0.08, GREY)
        c.line(0.5, 0.02, 0.5, 0.98, 0.06, GREY)
        c.line(0.02, 0.5, 0.98, 0.5, 0.06, GREY)
    elif base == 'run':
        c.poly([(0.2, 0.1), (0.88, 0.5), (0.2, 0.9)], GREEN)
    elif base == 'find':
        magnifier(c)
    elif base == 'cross':
        cross(c, DARK, 0.14, 0.22)
    elif base == 'maximize':
        c.frame(0.15, 0.15, 0.85, 0.85, 0.12, DARK)
    elif base in ('minimize', 'iconify'):
        c.rect(0.15, 0.72, 0.85, 0.85, DARK)
    elif base == 'pin':
        c.rect(0.35, 0.1, 0.65, 0.5, DARK)
        c.rect(0.2, 0.5, 0.8, 0.6, DARK)
        c.line(0.5, 0.6, 0.5, 0.95, 0.08, DARK)
    elif base in ('float', 'floating'):
        c.frame(0.05, 0.3, 0.65, 0.9, 0.1, GREY)
        c.frame(0.35, 0.08, 0.95, 0.65, 0.1, DARK)
    elif base == 'menu':
        for y in (0.25, 0.5, 0.75):
            c.line(0.15, y, 0.85, y, 0.13, DARK)
    elif base == 'question':
        round_sign(c, BLUE)
        c.ring(0.5, 0.38, 0.16, 0.1, WHITE, 300, 210)
        c.line(0.55, 0.52, 0.5, 0.62, 0.1, WHITE)
        c.circle(0.5, 0.77, 0.06, WHITE)
    elif base == 'trash':
        c.rect(0.2, 0.3, 0.8, 0.92, GREY)
        c.rect(0.1, 0.18, 0.9, 0.26, DARK)
        c.rect(0.4, 0.08, 0.6, 0.18, DARK)
        for x in (0.37, 0.5, 0.63):
            c.line(x, 0.4, x, 0.82, 0.05, DARK)
    elif base == 'terminal':
        c.rect(0.05, 0.12, 0.95, 0.88, BLACK)
        c.polyline([(0.18, 0.35), (0.35, 0.5), (0.18, 0.65)], 0.08, GREEN)
        c.line(0.42, 0.7, 0.7, 0.7, 0.08, GREEN)
    elif base == 'clone':
        document(c, LIGHT, 0.08, 0.05, 0.6, 0.7)
        document(c, WHITE, 0.4, 0.3, 0.92, 0.95)
    elif base == 'plus':
        plus(c)
    elif base == 'minus':
        c.line(0.12, 0.5, 0.88, 0.5, 0.2, RED)
    elif base == 'plus_plus':
        plus(c, GREEN, 0.3, 0.5, 0.22, 0.13)
        plus(c, GREEN, 0.72, 0.5, 0.22, 0.13)
    elif base == 'home':
        c.poly([(0.5, 0.08), (0.95, 0.5), (0.05, 0.5)], RED)
        c.rect(0.18, 0.48, 0.82, 0.92, BROWN)
        c.rect(0.42, 0.62, 0.58, 0.92, DARK)
    elif base == 'connect':
        c.rect(0.1, 0.35, 0.4, 0.65, DARK)
        c.rect(0.6, 0.35, 0.9, 0.65, DARK)
        c.line(0.4, 0.5, 0.6, 0.5, 0.1, GREEN)
    elif base == 'calc':
        c.rect(0.15, 0.05, 0.85, 0.95, DARK)
        c.rect(0.22, 0.12, 0.78, 0.3, (180, 220, 180))
        for j in range(3):
            for i in range(3):
                c.rect(0.22 + i * 0.2, 0.4 + j * 0.18, 0.36 + i * 0.2, 0.52 + j * 0.18, WHITE)
    elif base == 'queue':
        for k in range(3):
            c.rect(0.12, 0.15 + k * 0.26, 0.88, 0.32 + k * 0.26, BLUE if k else ORANGE)
    elif base == 'measure':
        c.rect(0.05, 0.35, 0.95, 0.65, YELLOW)
        for k in range(1, 8):
            x = 0.05 + k * 0.1125
            c.line(x, 0.35, x, 0.5 if k % 2 else 0.55, 0.05, DARK)
    elif base == 'eye':
        c.poly([(0.05, 0.5), (0.3, 0.25), (0.7, 0.25), (0.95, 0.5), (0.7, 0.75), (0.3, 0.75)], WHITE)
        c.ring(0.5, 0.5, 0.3, 0.06, DARK, 20, 160)
        c.ring(0.5, 0.5, 0.3, 0.06, DARK, 200, 340)
        c.circle(0.5, 0.5, 0.16, BLUE)
    elif base == 'average':
        for k, hgt in enumerate((0.5, 0.8, 0.35, 0.65)):
            c.rect(0.1 + k * 0.21, 0.95 - hgt, 0.25 + k * 0.21, 0.95, BLUE)
        c.line(0.05, 0.42, 0.95, 0.42, 0.08, RED)
    elif base == 'tool_bar':
        c.rect(0.05, 0.3, 0.95, 0.7, LIGHT)
        for k in range(3):
            c.rect(0.1 + k * 0.3, 0.36, 0.3 + k * 0.3, 0.64, BLUE)
    elif base == 'setup':
        c.line(0.2, 0.8, 0.6, 0.4, 0.16, GREY)
        c.ring(0.68, 0.32, 0.18, 0.12, GREY, 80, 10)
    elif base == 'ghost':
        c.circle(0.5, 0.4, 0.32, LIGHT)
        c.poly([(0.18, 0.4), (0.82, 0.4), (0.82, 0.92), (0.66, 0.8), (0.5, 0.92), (0.34, 0.8), (0.18, 0.92)], LIGHT)
        c.circle(0.38, 0.4, 0.06, BLACK)
        c.circle(0.62, 0.4, 0.06, BLACK)
    elif base == 'switch_on':
        switch(c, True)
    elif base == 'switch_off':
        switch(c, False)
    elif base == 'switch_on_off':
        c.ring(0.5, 0.55, 0.35, 0.12, DARK, 120, 60)
        c.line(0.5, 0.08, 0.5, 0.5, 0.12, DARK)
    elif base == 'ramp_up':
        c.polyline([(0.05, 0.85), (0.3, 0.85), (0.7, 0.15), (0.95, 0.15)], 0.12, GREEN)
    elif base == 'ramp_down':
        c.polyline([(0.05, 0.15), (0.3, 0.15), (0.7, 0.85), (0.95, 0.85)], 0.12, RED)
    elif base == 'network':
        c.line(0.5, 0.25, 0.2, 0.75, 0.07, DARK)
        c.line(0.5, 0.25, 0.8, 0.75, 0.07, DARK)
        c.line(0.2, 0.75, 0.8, 0.75, 0.07, DARK)
        for x, y in ((0.5, 0.22), (0.2, 0.78), (0.8, 0.78)):
            c.circle(x, y, 0.15, BLUE)
    elif base in ('schematic', 'dnd_schematic'):
        schematic(c)
        if base == 'dnd_schematic':
            c.poly([(0.6, 0.55), (0.95, 0.75), (0.78, 0.78), (0.85, 0.95), (0.6, 0.95)], BLACK)
    elif base == 'arrow_up_down':
        c.line(0.5, 0.15, 0.5, 0.85, 0.14, BLUE)
        c.poly([(0.5, 0.02), (0.82, 0.32), (0.18, 0.32)], BLUE)
        c.poly([(0.5, 0.98), (0.82, 0.68), (0.18, 0.68)], BLUE)
    elif base == 'one':
        c.line(0.55, 0.1, 0.55, 0.9, 0.16, DARK)
        c.line(0.55, 0.1, 0.3, 0.3, 0.12, DARK)
        c.line(0.3, 0.9, 0.78, 0.9, 0.12, DARK)
    elif base == 'legend':
        for k, col in enumerate((RED, GREEN, BLUE)):
            y = 0.22 + k * 0.28
            c.line(0.08, y, 0.35, y, 0.1, col)
            c.line(0.45, y, 0.92, y, 0.08, GREY)
    elif base == 'hand':
        c.rect(0.25, 0.45, 0.8, 0.92, (240, 200, 160))
        for k in range(4):
            c.rect(0.27 + k * 0.14, 0.12 + (k % 2) * 0.08, 0.37 + k * 0.14, 0.5, (240, 200, 160))
        c.frame(0.25, 0.45, 0.8, 0.92, 0.05, DARK)
    elif base == 'star':
        pts = []
        for k in range(10):
            r = 0.46 if k % 2 == 0 else 0.19
            a = math.radians(-90 + 36 * k)
            pts.append((0.5 + r * math.cos(a), 0.53 + r * math.sin(a)))
        c.poly(pts, YELLOW)
    elif base == 'wviewer':
        c.rect(0.05, 0.1, 0.95, 0.9, BLACK)
        c.polyline([(0.1 + 0.8 * k / 12, 0.5 - 0.3 * math.sin(k / 12 * 2 * math.pi)) for k in range(13)], 0.08, GREEN)
    elif base == 'flag':
        c.line(0.2, 0.08, 0.2, 0.95, 0.08, DARK)
        c.poly([(0.22, 0.1), (0.88, 0.25), (0.22, 0.45)], RED)
    elif base == 'input':
        c.frame(0.45, 0.15, 0.92, 0.85, 0.08, DARK)
        c.line(0.05, 0.5, 0.6, 0.5, 0.12, GREEN)
        c.poly([(0.72, 0.5), (0.5, 0.3), (0.5, 0.7)], GREEN)
    elif base == 'output':
        c.frame(0.08, 0.15, 0.55, 0.85, 0.08, DARK)
        c.line(0.35, 0.5, 0.8, 0.5, 0.12, BLUE)
        c.poly([(0.97, 0.5), (0.75, 0.3), (0.75, 0.7)], BLUE)
    elif base == 'bar_graph':
        for k, hgt in enumerate((0.4, 0.75, 0.55)):
            c.rect(0.12 + k * 0.27, 0.92 - hgt, 0.32 + k * 0.27, 0.92, (GREEN, BLUE, RED)[k])
    elif base == 'catalog':
        c.rect(0.15, 0.08, 0.85, 0.92, BROWN)
        c.rect(0.25, 0.15, 0.8, 0.85, WHITE)
        c.line(0.35, 0.35, 0.7, 0.35, 0.06, GREY)
        c.line(0.35, 0.5, 0.7, 0.5, 0.06, GREY)
    elif base == 'thunder':
        c.poly([(0.55, 0.02), (0.2, 0.55), (0.48, 0.55), (0.38, 0.98), (0.8, 0.4), (0.52, 0.4), (0.7, 0.02)], YELLOW)
    elif base == 'parameters':
        for k, x in enumerate((0.3, 0.7, 0.45)):
            y = 0.22 + k * 0.28
            c.line(0.08, y, 0.92, y, 0.06, GREY)
            c.rect(x - 0.08, y - 0.1, x + 0.08, y + 0.1, BLUE)
    elif base == 'can_bus':
        c.line(0.05, 0.3, 0.95, 0.3, 0.08, DARK)
        c.line(0.05, 0.45, 0.95, 0.45, 0.08, DARK)
        for x in (0.25, 0.75):
            c.line(x, 0.3, x, 0.7, 0.06, DARK)
            c.rect(x - 0.15, 0.65, x + 0.15, 0.92, ORANGE)
    elif base == 'stop_cancel':
        c.ring(0.5, 0.5, 0.38, 0.14, RED)
        c.line(0.24, 0.24, 0.76, 0.76, 0.14, RED)
    else:
        raise SystemExit('no motif for ' + name)


def size_of(name):
    if name == 'dnd_schematic':
        return 21
    if name in ('move', 'delete_bmp', 'filesave', 'aim_offline') or '16 × 16' in name:
        return 16
    if '12 × 12' in name:
        return 12
    for suffix, n in (('_16_16', 16), ('_12_12', 12), ('_16', 16), ('_12', 12), ('_24', 24)):
        if name.endswith(suffix):
            return n
    raise SystemExit('no size for ' + name)


# Predefined bitmap id: (image name, choice marker drawn over it).
IDS = {
    1: ('settings icon, 12 × 12', False),
    2: ('filters_12_12', False),
    3: ('save_as_16', False),
    4: ('save_file_16', True),
    5: ('exit_16', False),
    6: ('file_open_16', False),
    7: ('document_16', True),
    8: ('undo_16', False),
    9: ('tab_add_16', False),
    10: ('tab_add_16', True),
    11: ('plot_new_16', False),
    12: ('grid_16', False),
    13: ('tab_16', False),
    14: ('tab_16', True),
    15: ('tab_remove_16', False),
    16: ('tab_remove_16', True),
    17: ('unzoom_16', False),
    18: ('zoom_in_16', False),
    19: ('zoom_out_16', False),
    20: ('zoom_next_16', False),
    21: ('zoom_prev_16', False),
    22: ('zoom_x_16', False),
    23: ('zoom_y_16', False),
    24: ('cursor_16', False),
    25: ('annotation_16', False),
    26: ('annotation_16', True),
    27: ('move', False),
    28: ('bug_16', False),
    29: ('up_arrow_16', False),
    30: ('down_arrow_16', False),
    31: ('left_arrow_16', False),
    32: ('right_arrow_16', False),
    33: ('nocli_16', False),
    34: ('info_16', False),
    35: ('split_ver_16_16', False),
    36: ('split_hor_16_16', False),
    37: ('browser_16_16', False),
    38: ('edit_16', False),
    39: ('settings icon, 16 × 16', False),
    40: ('execute_16', False),
    41: ('delete_bmp', False),
    42: ('attention_red_16', True),
    43: ('info_16', True),
    44: ('red_cross_16', True),
    45: ('orange_cross_16', True),
    47: ('attention_16', True),
    48: ('bug_16', True),
    49: ('nocli_16', True),
    50: ('info_24', False),
    51: ('stop_24', False),
    52: ('red_cross_24', False),
    53: ('orange_cross_24', False),
    54: ('attention_red_24', False),
    55: ('attention_24', False),
    56: ('bug_24', False),
    57: ('filesave', False),
    58: ('red_cross_16', False),
    59: ('orange_cross_16', False),
    60: ('attention_red_16', False),
    61: ('attention_16', False),
    62: ('nocli_24', False),
    63: ('check_green_16', False),
    64: ('aim_offline', False),
    65: ('run_16', False),
    66: ('save_as_16', False),
    67: ('document_16', False),
    68: ('find_16', False),
    69: ('check_green_16', False),
    70: ('check_green_12', False),
    71: ('cross_16_16', False),
    72: ('cross_12_12', False),
    73: ('maximize_12_12', False),
    74: ('minimize_12_12', False),
    75: ('split_ver_12_12', False),
    76: ('split_hor_12_12', False),
    77: ('browser_12_12', False),
    78: ('pin_12_12', False),
    79: ('float_12_12', False),
    80: ('menu_12_12', False),
    81: ('down_arrow_12', False),
    82: ('left_arrow_12', False),
    83: ('right_arrow_12', False),
    84: ('up_arrow_12', False),
    85: ('filters_16_16', False),
    86: ('down_arrow_16', False),
    87: ('left_arrow_16', False),
    88: ('right_arrow_16', False),
    89: ('up_arrow_16', False),
    90: ('undo_16', False),
    91: ('question_16', False),
    92: ('execute_16', False),
    93: ('trash_16', False),
    94: ('terminal_16', False),
    95: ('exit_16', False),
    96: ('red_cross_12', False),
    97: ('green_check_12', False),
    98: ('execute_12', False),
    99: ('browser_16', False),
    100: ('document_16', False),
    101: ('edit_16', False),
    102: ('bug_16', False),
    103: ('clone_16', False),
    104: ('plus_16', False),
    105: ('home_16', False),
    106: ('plot_new_16', False),
    107: ('file_open_16', False),
    108: ('recent_document_16', False),
    109: ('save_file_16', False),
    110: ('save_as_16', False),
    111: ('document_new_16', False),
    112: ('find_16', False),
    113: ('connect_16', False),
    114: ('check2_12_12', False),
    115: ('execute_16', True),
    116: ('black_check_16', False),
    117: ('open_folder_12', False),
    118: ('closed_folder_12', False),
    119: ('plus_12', False),
    120: ('minus_12', False),
    121: ('minus_16', False),
    122: ('find_12', False),
    123: ('calc_16', False),
    124: ('settings icon, 16 × 16', True),
    125: ('filters_16_16', True),
    126: ('queue_16', False),
    127: ('trash_16', True),
    128: ('check_green_16', True),
    129: ('queue_16', True),
    130: ('queue_12', False),
    131: ('attention_red_12', False),
    132: ('stop_16', True),
    133: ('stop_16', False),
    134: ('stop_12', False),
    135: ('measure_12', False),
    136: ('eye_12', False),
    137: ('average_12', False),
    138: ('document settings icon, 16 × 16', False),
    139: ('tool_bar_16', False),
    140: ('setup_16', False),
    141: ('measure_16', False),
    142: ('home_12', False),
    143: ('ghost_16', False),
    144: ('switch_on_16', False),
    145: ('switch_on_12', False),
    146: ('switch_off_16', False),
    147: ('switch_off_12', False),
    148: ('ramp_up_12', False),
    149: ('ramp_down_12', False),
    150: ('switch_on_off_16', False),
    151: ('switch_on_off_16', True),
    152: ('network_16', False),
    153: ('dnd_schematic', False),
    154: ('attention_12', False),
    155: ('arrow_up_down_16', False),
    156: ('arrow_up_down_12', False),
    157: ('trash_12', False),
    158: ('cursor_12', False),
    159: ('one_12', False),
    160: ('legend_12', False),
    161: ('hand_12', False),
    162: ('minimize_16', False),
    163: ('star_16', False),
    164: ('wviewer_16', False),
    165: ('flag_16', False),
    166: ('iconify_12', False),
    167: ('floating_12', False),
    168: ('input_16', False),
    169: ('output_16', False),
    170: ('bar_graph_16', False),
    171: ('catalog_16', False),
    172: ('run_16', True),
    173: ('queue_16', False),
    174: ('queue_12', False),
    175: ('run_12', False),
    176: ('plot_new_16', True),
    177: ('info_black_16', False),
    178: ('schematic_16', False),
    179: ('bug_12', False),
    180: ('schematic_12', False),
    181: ('schematic_16', True),
    182: ('can_bus_16', False),
    183: ('can_bus_16', True),
    184: ('plot_new_12', False),
    185: ('stop_cancel_16', False),
    186: ('output_16', True),
    188: ('no image', True),
    189: ('thunder_16', False),
    190: ('thunder_16', True),
    191: ('parameters_16', False),
    192: ('parameters_16', True),
    193: ('plus_plus_16', False),
}


def c_name(name):
    return 'image_' + ''.join(ch if ch.isalnum() else '_' for ch in name).replace('__', '_')


def main():
    ids = IDS
    names = sorted({n for n, _ in ids.values() if n != 'no image'})
    out = sys.stdout
    out.write('// Generated by makeIconData.py: the pixels of the built-in icons.\n'
              '// It passes 1,500 lines because it is data, not code: one byte block per\n'
              '// icon (144 of them), 24 bytes a line. Change the drawing in makeIconData.py\n'
              '// and write this file again; never edit it by hand.\n')
    out.write('#include "gui/widgets/icons/oxPredefinedBitmapsData.h"\n\n')
    out.write('namespace oxPredefinedBitmapsData {\n\nnamespace {\n\n')
    for name in names:
        n = size_of(name)
        canvas = Canvas(n, n)
        draw(name, canvas)
        header = []
        for v in (n, n, 4):
            header += [v & 0xFF, (v >> 8) & 0xFF, 0, 0]
        data = header + canvas.bytes()
        out.write('// %s\nconst unsigned char %s[] = {\n' % (name, c_name(name)))
        for k in range(0, len(data), 24):
            out.write('    ' + ','.join(str(b) for b in data[k:k + 24]) + ',\n')
        out.write('};\n\n')
    out.write('}  // namespace\n\n')
    out.write('const cImage* imageOfId(unsigned id) {\n')
    out.write('  static const cImage images[] = {\n')
    for i in range(0, 194):
        if i in ids:
            name, marked = ids[i]
            data = 'nullptr' if name == 'no image' else c_name(name)
            out.write('      {%s, %s},  // %d\n' % (data, 'true' if marked else 'false', i))
        else:
            out.write('      {nullptr, false},  // %d\n' % i)
    out.write('  };\n')
    out.write('  return id < sizeof(images) / sizeof(images[0]) ? &images[id] : nullptr;\n}\n\n')
    out.write('}  // namespace oxPredefinedBitmapsData\n')


if __name__ == '__main__':
    main()
