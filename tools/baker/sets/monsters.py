"""The monsters' sheets, posed from one drawing each (see assets/art/monsters/README.md)."""
import itertools
import xml.etree.ElementTree as ElementTree

from pictures import SVG, Sheet, markup

PLAYER_ROWS = ("down", "left", "right", "up")
CLOCKWISE_ROWS = ("up", "right", "down", "left")
STILL = ()

# Size class: the sprite's width and height in pixels, and the sheet's rows.
SIZE_CLASSES = {
    0: (100, 130, CLOCKWISE_ROWS),
    1: (240, 360, STILL),
    2: (500, 400, STILL),
    3: (160, 220, CLOCKWISE_ROWS),
    4: (120, 160, PLAYER_ROWS),
    5: (140, 240, PLAYER_ROWS),
    6: (100, 130, PLAYER_ROWS),
    7: (140, 240, CLOCKWISE_ROWS),
    8: (200, 300, PLAYER_ROWS),
    9: (300, 400, PLAYER_ROWS),
    10: (360, 400, PLAYER_ROWS),
}

STRIDES = (-1, 0, 1)
MIRROR = "scale(-1 1)"


def classes(element):
    return element.get("class", "").split()


def group(children, transform):
    element = ElementTree.Element(f"{{{SVG}}}g", transform=transform)
    element.extend(children)
    return element


def gait(name, stride):
    """How the whole body moves. The origin is on the ground, between the feet."""
    return {
        "walk": f"translate(0 {-1.5 * abs(stride)})",
        "waddle": f"rotate({3 * stride})",
        "squash": f"scale({1 + 0.04 * stride} {1 - 0.05 * stride})",
        "hover": f"translate(0 {2.5 * stride})",
        "stand": "translate(0)",
    }[name]


def motion(part, stride, sideways):
    """How one part moves on top of the gait."""
    if "counter" in classes(part):
        stride = -stride
    if "step" in classes(part):
        return f"translate({5 * stride} {-2 * max(stride, 0)})" if sideways else f"translate(0 {-5 * max(stride, 0)})"
    if "data-pivot" in part.attrib:
        return f"rotate({7 * stride} {part.get('data-pivot')})"
    return "translate(0)"


def variant(shape, **attributes):
    return ElementTree.Element(shape.tag, {**shape.attrib, **attributes})


def shaded(shape, toward_light, clip_id):
    """The shape in shade, under a copy of itself that is moved toward the light, then its outline.

    A filter would say this in fewer words, but takes several times as long to render.
    """
    clip = ElementTree.Element(f"{{{SVG}}}clipPath", id=clip_id)
    clip.append(shape)
    light = ElementTree.Element(f"{{{SVG}}}g", {"clip-path": f"url(#{clip_id})"})
    light.append(variant(shape, stroke="none", transform=toward_light))
    return [shape, variant(shape, **{"class": "shade"}), clip, light, variant(shape, fill="none")]


def lit(part, mirrored, clip_ids):
    """A copy of the part with its shade on the lower right, also where it is shown mirrored."""
    mirrored ^= "scale(-" in part.get("transform", "")
    toward_light = f"translate({4.5 if mirrored else -4.5} -4)"
    result = variant(part)
    for shape in part:
        result.extend(shaded(shape, toward_light, next(clip_ids)) if "shaded" in classes(shape) else [shape])
    return result


def parts_seen(drawing, facing):
    """The parts that show in this facing, the farthest first."""
    views = {view.get("id"): list(view) for view in drawing}
    if facing in ("left", "right"):
        return views["side"]
    if facing == "down":
        return [part for part in views["front"] if "back-only" not in classes(part)]
    parts = [part for part in views["front"] if "front-only" not in classes(part)]
    return sorted(parts, key=lambda part: ("behind" in classes(part)) - ("ahead" in classes(part)))


def pose(drawing, facing, stride):
    sideways, mirrored = facing in ("left", "right"), facing in ("left", "up")
    clip_ids = (f"{facing}{stride}-{number}" for number in itertools.count())
    posed = []
    for part in parts_seen(drawing, facing):
        posed.append(group([lit(part, mirrored, clip_ids)], motion(part, stride, sideways)))
        if "pair" in classes(part):
            twin_stride = -stride if "step" in classes(part) else stride  # feet alternate, wings beat together
            twin = lit(part, not mirrored, clip_ids)
            posed.append(group([twin], f"{MIRROR} {motion(part, twin_stride, sideways)}"))
    body = group(posed, f"{MIRROR if mirrored else ''} {gait(drawing.get('data-gait'), stride)}")
    radius = float(drawing.get("data-shadow"))
    return (f'<svg viewBox="{drawing.get("viewBox")}"><ellipse class="shadow" rx="{radius}" ry="{radius / 6}"/>'
            f'<g class="monster">{markup(body)}</g></svg>')


def jobs(assets):
    folder = assets / "art" / "monsters"
    shared = "".join(markup(element) for element in ElementTree.parse(folder / "shared.svg").getroot())
    for source in sorted(folder.glob("*/*.svg")):
        drawing = ElementTree.parse(source).getroot()
        width, height, rows = SIZE_CLASSES[int(drawing.get("data-size-class"))]
        sprites = [pose(drawing, facing, stride) for facing in rows for stride in STRIDES]
        yield Sheet(f"image/Enemy/mons_{source.name[:3]}", width, height, sprites or [pose(drawing, "down", 0)], shared)
