"""The data of a game for the jigsaw or the sticker template."""


def add_pieces(game, name, pieces, patched=False):
    """Adds to an association `game` one round of all the `pieces`, whose places are on the background. A piece's
    target shows the piece itself, or is a blank patch. Files are `name`_1.png and so on."""
    for number, piece in enumerate(pieces, 1):
        file = f"{name}_{number}.png"
        game.item(file, piece.picture, cat=number)
        if patched:
            game.target(f"{name}_{number}_ombra.png", piece.patch(), cat=number)
        else:
            game.target(file, cat=number)
        game.target_places(piece.top_left)
    game.step(nslot=len(pieces), posFixedB=True)
