"""The game's look. `from art.kit import *` gives an art module everything here.

Light comes from the upper left. Every solid has an ink outline, a gradient, a bevel, a gloss and a soft shadow;
backgrounds have none of these, so they stay behind. A drawing is a string of SVG centred on (0, 0): add drawings
together, place them with `at`, and make a piece of them with `picture`. Angles are degrees, clockwise.
"""
from art.kit.effects import *
from art.kit.faces import *
from art.kit.icons import *
from art.kit.materials import *
from art.kit.objects import *
from art.kit.palette import *
from art.kit.shapes import *
from art.kit.svg import *
from art.kit.text import *
from art.kit.widgets import *
from bake import Element, Sheet, recipe
