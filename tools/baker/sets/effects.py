"""Effect animations: each assets/art/effects/NN-name.svg is played out into the frames of a sheet.

assets/art/effects/README.md describes the few attributes that make a drawing move.
"""
import re
import xml.etree.ElementTree as ElementTree

from pictures import Sheet, markup

SIZE = 200
KEYS = re.compile(r"\[([^]]*)]")


def between(keys, progress):
    """The value at `progress` (0 to 1) along evenly spaced keys."""
    values = [float(key) for key in keys.split()]
    place = progress * (len(values) - 1)
    index = min(int(place), len(values) - 2)
    return f"{values[index] + (values[index + 1] - values[index]) * (place - index):.3f}"


def copies(element):
    """The transform and the delay in frames of each copy of an element."""
    if around := int(element.get("data-around", 0)):
        return [(f"rotate({360 * n / around:.1f})", 0) for n in range(around)]
    places = (copy.split() for copy in element.get("data-copies", "0 0 1 0").split(","))
    return [(f"translate({x} {y}) scale({scale})", int(delay)) for x, y, scale, delay in places]


def draw_once(element, frame, life):
    first, last = life
    if not first <= frame <= last:
        return ""
    progress = (frame - first) / max(last - first, 1)
    tag = element.tag.rpartition("}")[2]
    attributes = " ".join(f'{name}="{value}"' for name, value in element.items() if not name.startswith("data-"))
    attributes = KEYS.sub(lambda keys: between(keys[1], progress), attributes)
    return f"<{tag} {attributes}>{''.join(draw(child, frame, life) for child in element)}</{tag}>"


def draw(element, frame, life):
    if "data-frames" in element.attrib:
        life = [int(number) for number in element.get("data-frames").split()]
    return "".join(f'<g transform="{transform}">{draw_once(element, frame - delay, life)}</g>'
                   for transform, delay in copies(element))


def jobs(assets):
    folder = assets / "art" / "effects"
    shapes = "".join(markup(element) for element in ElementTree.parse(folder / "shapes.svg").getroot())
    pen = f'transform="translate({SIZE / 2} {SIZE / 2})" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'
    for source in sorted(folder.glob("[0-9][0-9]-*.svg")):
        root = ElementTree.parse(source).getroot()
        count = int(root.get("data-length", 10))
        frames = ("".join(draw(element, frame, (0, count - 1)) for element in root) for frame in range(count))
        yield Sheet(f"image/Effect/Effect_{source.name[:2]}", SIZE, SIZE,
                    [f"<g {pen}>{frame}</g>" for frame in frames], shapes)
