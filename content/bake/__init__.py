"""What a recipe needs: `@recipe` marks a function, and the `Output` it is given takes what it makes."""
from bake.font import Glyph
from bake.layout import Element
from bake.output import Output
from bake.picture import Picture, Sheet, render, render_all
from bake.workspace import CONTENT, BakeError

__all__ = ["CONTENT", "BakeError", "Element", "Glyph", "Output", "Picture", "Sheet", "recipe", "render", "render_all"]


def recipe(function=None, *, data=()):
    """Marks a top-level `function(out)` as a recipe.

    `data` is a literal list of glob patterns under content/ for the files that it reads. The baker finds
    both in the source text, so that it need not import a module to know that nothing changed.
    """
    return function or (lambda marked: marked)
