"""The player's portraits: walking figures put together from parts.

assets/art/portraits/README.md says how parts are drawn and how the table combines them.
"""
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

from pictures import Sheet

WIDTH, HEIGHT = 100, 130
OWN_COLOURS = ("skin", "hair", "iris", "cloth", "trim")
SHADE = (0.80, 0.74, 0.82)  # a shade is darker and a little more violet than its colour
MIRROR = f"matrix(-1 0 0 1 {WIDTH} 0)"
FACINGS = (("front", False), ("side", False), ("side", True), ("back", False))  # down, left, right, up
STEPS = (-1, 0, 1)
SHOULDER, HIP, ARM = 82, 103, 18
HEAD = "collar head face beard hair mask hat ornament"


def rows(file):
    return [line.split() for line in file.read_text().splitlines() if line and not line.startswith("#")]


def shade(colour):
    return "#" + "".join(f"{round(value * factor):02x}" for value, factor in zip(bytes.fromhex(colour[1:]), SHADE))


def group(transform, content):
    return f'<g transform="{transform}">{content}</g>'


class Painter:
    """Colours, shades and outlines the shapes of one portrait."""

    def __init__(self, colours):
        self.colours = colours
        self.clips = {}

    def definitions(self):
        return "".join(f'<clipPath id="{name}">{shape}/></clipPath>' for shape, name in self.clips.items())

    def paint(self, element, mirrored):
        painted = self.paint_once(element, mirrored)
        if element.get("data-pair"):
            painted += group(MIRROR, self.paint_once(element, not mirrored))
        return painted

    def paint_once(self, element, mirrored):
        tag = element.tag.rpartition("}")[2]
        attributes = (f'{name}="{value}"' for name, value in element.items()
                      if name != "class" and not name.startswith("data-"))
        shape = f"<{tag} {' '.join(attributes)}"
        if tag == "g":
            return f"{shape}>{''.join(self.paint(child, mirrored) for child in element)}</g>"
        name, _, manner = element.get("class").partition(" ")
        colour = self.colours[name]
        if not manner:
            return self.shaded(shape, colour, mirrored)
        return shape + {"flat": f' fill="{colour}"/>',
                        "bare": f' fill="{colour}" stroke="none"/>',
                        "line": f' fill="none" stroke="{colour}"/>'}[manner]

    def shaded(self, shape, colour, mirrored):
        """The shape in its shade, under a copy in its colour that is moved toward the light."""
        clip = self.clips.setdefault(shape, f"clip-{len(self.clips)}")
        lit = group(f"translate({3.5 if mirrored else -3.5} -2.5)", f'{shape} fill="{colour}" stroke="none"/>')
        return f'{shape} fill="{shade(colour)}"/><g clip-path="url(#{clip})">{lit}</g>{shape} fill="none"/>'


@dataclass
class Figure:
    """The painted layers of one portrait seen from one side, and the ways to pose them."""

    layers: dict

    def stack(self, names):
        return "".join(self.layers.get(name, "") for name in names.split())

    def leg(self, x, lift=0, angle=0):
        return group(f"translate({x} {HIP - max(lift, 0)}) rotate({angle})", self.stack("leg"))

    def at_hand(self, x, angle, names, tilt=0):
        """Layers at the end of an arm; they keep their own tilt however the arm is turned."""
        return group(f"translate({x} {SHOULDER}) rotate({angle}) translate(0 {ARM}) rotate({tilt - angle})",
                     self.stack(names))

    def arm(self, x, angle):
        return group(f"translate({x} {SHOULDER}) rotate({angle})", self.stack("arm"))

    def shield_arm(self, x, angle):
        return self.arm(x, angle) + self.at_hand(x, angle, "hand shield")

    def front(self, step):
        reach = 50 + step * 6
        return (self.stack("rear spikes tresses") + self.leg(43, step * 5) + self.leg(57, -step * 5)
                + self.stack("torso chest") + self.shield_arm(63, -30 + step * 9) + self.arm(37, reach)
                + self.stack(HEAD) + self.at_hand(37, reach, "held hand", -9 + step * 3))

    def side(self, step):
        reach = 62 + step * 8
        return (self.stack("rear spikes tresses") + self.arm(40, reach)
                + self.leg(47, angle=step * 30) + self.leg(52, angle=-step * 30)
                + group("matrix(.84 0 0 1 8 0)", self.stack("torso"))
                + group("matrix(.45 0 0 1 20 0)", self.stack("chest"))
                + self.at_hand(40, reach, "held hand", -15 + step * 2)
                + self.shield_arm(53, -6 - step * 28) + self.stack(HEAD))

    def back(self, step):
        reach = 50 + step * 6
        arms = (self.arm(37, reach) + self.at_hand(37, reach, "held hand", -9 + step * 3)
                + self.shield_arm(63, -30 + step * 9))
        return (group(MIRROR, arms) + self.leg(57, step * 5) + self.leg(43, -step * 5)
                + self.stack("torso rear collar spikes head hair tresses hat ornament"))


def figure(parts, painter, view, mirrored):
    covered = {layer for part in parts for layer in part.get("data-covers", "").split()}
    layers = {}
    for part in parts:
        for element in part:
            layer = element.get("data-layer") or part.get("data-layer")
            if layer not in covered and view in element.get("data-view", view).split():
                layers[layer] = layers.get(layer, "") + painter.paint(element, mirrored)
    return Figure(layers)


def portrait(number, parts, colours):
    painter = Painter(colours)
    pen = f'stroke="{colours["ink"]}" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round"'
    ground = '<ellipse cx="50" cy="123" rx="24" ry="5.5" opacity=".28"/>'
    sprites = []
    for view, mirrored in FACINGS:
        pose = getattr(figure(parts, painter, view, mirrored), view)
        for step in STEPS:
            placed = f"{MIRROR if mirrored else ''} translate(0 {abs(step) * 1.5})"
            sprites.append(f'{ground}<g {pen} transform="{placed}">{pose(step)}</g>')
    return Sheet(f"image/Player/Player_{number}", WIDTH, HEIGHT, sprites, f"<defs>{painter.definitions()}</defs>")


def jobs(assets):
    folder = assets / "art" / "portraits"
    palette = dict(rows(folder / "palette.txt"))
    parts = {part.get("id"): part for file in sorted((folder / "parts").glob("*.svg"))
             for part in ElementTree.parse(file).getroot()}
    for number, _who, *cells in rows(folder / "portraits.txt"):
        own = {role: palette[name] for role, name in zip(OWN_COLOURS, cells)}
        yield portrait(number, [parts[name] for name in ["body", *cells[len(own):]]], palette | own)
