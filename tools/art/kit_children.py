"""Children for the kit (filled in after the gorilla)."""


def build(art, clip):
    pass
