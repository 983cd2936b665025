"""The library's pictures as the characters of a composed picture."""

from kit.library import art

# How large a character is drawn beside others, where that is not 0.85.
_SIZES = {name: size for size, names in {
    1.0: "cow horse elephant giraffe rhinoceros hippopotamus camel bison gorilla tractor whale spouting-whale shark "
         "ship bus fire-engine locomotive sauropod t-rex mammoth dragon castle birthday-cake",
    0.68: "baby-chick hatching-chick mouse hedgehog snail turtle lizard chipmunk bird dove bug mushroom crab shrimp "
          "spiral-shell fish tropical-fish blowfish strawberry cherries tomato egg soccer-ball bat nest-with-eggs",
    0.58: "honeybee butterfly lady-beetle ant glowing-star",
}.items() for name in names.split()}

# These never stand on the ground, and so have no shadow.
_AFLOAT = set("whale spouting-whale dolphin shark fish tropical-fish blowfish squid jellyfish shrimp sailboat ship "
              "speedboat canoe ring-buoy swan otter rocket flying-saucer helicopter small-airplane".split())


def character(name, room, faces_right=False):
    """A picture no larger than `room` pixels; small creatures stay smaller."""
    picture = art(name, room * _SIZES.get(name, 0.85))
    return picture.flipped() if faces_right else picture


def stands(name):
    return name not in _AFLOAT
