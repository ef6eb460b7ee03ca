"""Pictures and sheets that are drawn as they are, under assets/art/image.

NAME.svg is one picture. A folder NAME.sheet/ is one sheet: its SVG files, all of the sprites'
size, hold top-level groups <g data-sprite="NUMBER" id="what-it-shows">; everything else at
their top level (<defs>, <style>) is shared by the whole sheet.
"""
import xml.etree.ElementTree as ElementTree

from pictures import Picture, Sheet, markup


def read_sheet(path, folder):
    sprites, shared = {}, ""
    for file in sorted(folder.glob("*.svg")):
        root = ElementTree.parse(file).getroot()
        for element in root:
            if "data-sprite" not in element.attrib:
                shared += markup(element)
            elif sprites.setdefault(int(element.get("data-sprite")), element) is not element:
                raise ValueError(f"{file}: sprite {element.get('data-sprite')} is drawn twice")
    places = [markup(sprites[n]) if n in sprites else None for n in range(max(sprites) + 1)]
    return Sheet(path, int(root.get("width")), int(root.get("height")), places, shared)


def jobs(assets):
    art = assets / "art"
    for source in sorted((art / "image").rglob("*")):
        path = str(source.relative_to(art).with_suffix(""))
        if source.suffix == ".sheet":
            yield read_sheet(path, source)
        elif source.suffix == ".svg" and source.parent.suffix != ".sheet":
            yield Picture(path, source.read_text())
