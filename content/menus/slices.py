"""A scrolling map is drawn whole and stored as pictures that stand side by side."""


def add_slices(pack, scene, names):
    width = scene.width // len(names)
    for index, name in enumerate(names):
        pack[name] = scene.cropped(index * width, 0, (index + 1) * width, scene.height)


def add_map(pack, prefix, scene):
    """Adds `prefix`bg01.jpg to `prefix`bg03.jpg."""
    add_slices(pack, scene, [f"{prefix}bg0{n}.jpg" for n in (1, 2, 3)])
