"""Small skeletons for the props round the jigsaws, and the tricks that they do when tapped.

A trick is `trick(animation, bone)`: it keys one bone, and ends at rest.
"""

from kit.rig import EASE_IN, EASE_OUT, LINEAR, STEP, Rig

BACKGROUND_SIZE = 2160, 1080


def place(fx, fy):
    """A prop's position on a background, from the fractions in its page's table."""
    return fx * BACKGROUND_SIZE[0], fy * BACKGROUND_SIZE[1]


def prop(picture, at=(0, 0), pivot=None):
    """A rig of one part, "body", which turns and squashes about its foot unless told otherwise."""
    rig = Rig()
    rig.part("body", picture, at, pivot=pivot or (at[0], at[1] - picture.height / 2))
    return rig


def perform(rig, name, *tricks):
    """Has the body do `tricks`, all at once, in the animation `name`, beside whatever that keys already."""
    animation = rig.animations.get(name) or rig.animation(name)
    for trick in tricks:
        trick(animation, "body")


def add_prop(pack, name, rig, *tricks):
    """Saves a prop whose "animation" is `tricks`."""
    perform(rig, "animation", *tricks)
    rig.save(pack, name)


def hop(height=70, times=2, seconds=0.42):
    def trick(animation, bone):
        for start in (n * seconds for n in range(times)):
            animation.move(bone, {start + seconds / 2: (0, height)}, EASE_OUT)
            animation.move(bone, {start + seconds: (0, 0)}, EASE_IN)
            animation.scale(bone, {start + seconds / 2: (0.94, 1.08), start + seconds: (1.08, 0.9)})
        animation.scale(bone, {times * seconds + 0.15: 1})

    return trick


def rock(degrees=12, times=4, seconds=0.2):
    def trick(animation, bone):
        swings = {(n + 0.5) * seconds: degrees * (-1) ** n for n in range(times)}
        animation.rotate(bone, swings | {(times + 0.2) * seconds: 0})

    return trick


def swell(factor=1.4, seconds=1.2):
    return lambda animation, bone: animation.scale(bone, {seconds * 0.3: factor, seconds * 0.7: factor, seconds: 1})


def spin(turns=1, seconds=1):
    return lambda animation, bone: animation.rotate(bone, {seconds: 360 * turns})


def twirl(turns=5, seconds=0.28):
    """Round an upright axis, as a top does."""
    keys = {(n + 1) * seconds / 2: ((-1, 1)[n % 2], 1) for n in range(2 * turns)}
    return lambda animation, bone: animation.scale(bone, keys, LINEAR)


def dart(dx, dy=0, seconds=1.2):
    """There and back."""
    return lambda animation, bone: animation.move(bone, {seconds / 2: (dx, dy), seconds: (0, 0)})


def stroll(dx, seconds=1.8):
    """There, about turn, and back."""

    def trick(animation, bone):
        dart(dx, 0, seconds)(animation, bone)
        animation.scale(bone, {seconds / 2: (-1, 1), seconds: 1}, STEP)

    return trick
