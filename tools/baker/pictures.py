"""The two kinds of picture job: a single picture and a sheet of sprites."""
import io
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass

from PIL import Image

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)


def markup(element):
    """The SVG text of a parsed element."""
    return ElementTree.tostring(element, encoding="unicode")


def render(svg):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


@dataclass
class Picture:
    """A whole SVG document, baked to PATH.png."""

    path: str
    recipe: str

    def bake(self, output):
        render(self.recipe).save(output / f"{self.path}.png", compress_level=3)


@dataclass
class Sheet:
    """Sprites of one size, baked to PATH/000.png, PATH/001.png ... and PATH.sheet (their count).

    `sprites` holds an SVG fragment for each place, or None for an unused one. `shared` holds the
    <defs> and <style> that the fragments refer to. One file a sprite lets the game decode only
    what it shows.
    """

    path: str
    width: int
    height: int
    sprites: list
    shared: str = ""

    COLUMNS = 16
    BATCH = 48  # sprites to a render: each use of an SVG filter costs as much as the whole canvas

    def used(self):
        return [(number, sprite) for number, sprite in enumerate(self.sprites) if sprite is not None]

    def corner(self, slot):
        return slot % self.COLUMNS * self.width, slot // self.COLUMNS * self.height

    @property
    def recipe(self):
        return self.grid(self.used())

    def grid(self, used):
        """Numbered sprites side by side in one document, so that one render serves them all."""
        cells = "".join(
            '<svg id="place-{}" x="{}" y="{}" width="{}" height="{}">{}</svg>'.format(
                number, *self.corner(slot), self.width, self.height, sprite)
            for slot, (number, sprite) in enumerate(used))
        width = min(len(used), self.COLUMNS) * self.width
        height = self.corner(len(used) - 1)[1] + self.height
        return (f'<svg xmlns="{SVG}" width="{width}" height="{height}" data-count="{len(self.sprites)}">'
                f"{self.shared}{cells}</svg>")

    def bake(self, output):
        folder = output / self.path
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        used = self.used()
        for first in range(0, len(used), self.BATCH):
            batch = used[first:first + self.BATCH]
            grid = render(self.grid(batch))
            for slot, (number, _) in enumerate(batch):
                x, y = self.corner(slot)
                grid.crop((x, y, x + self.width, y + self.height)).save(folder / f"{number:03}.png", compress_level=3)
        (output / f"{self.path}.sheet").write_text(f"{len(self.sprites)}\n")
