#!/usr/bin/python3
"""Makes Resources/fonts/Fughetta.ttf, the application's music-symbol font.

The glyphs are taken from GNU FreeFont's FreeSerif (Debian package
fonts-freefont-ttf, GPL-3+ with the font exception, which allows modified
and renamed copies) and placed at the private-use code points the staff and
the scale options use. The family is renamed "Fughetta"; copyright and
licence entries are kept. Needs python3-fonttools.

    /usr/bin/python3 tools/fontgen/make_music_font.py [source.ttf] [output.ttf]
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SOURCE = "/usr/share/fonts/truetype/freefont/FreeSerif.ttf"
DEFAULT_OUTPUT = os.path.join(HERE, "..", "..", "Resources", "fonts", "Fughetta.ttf")
FAMILY = "Fughetta"

# Private-use code point -> code point of the glyph in the source font.
GLYPHS = {
    0xF023: 0x266F,   # sharp
    0xF062: 0x266D,   # flat
    0xF0DF: 0x1D158,  # black note head
    0xF026: 0x1D11E,  # treble (G) clef
    0xF03F: 0x1D122,  # bass (F) clef
    0xF0C3: 0x1D136,  # ottava alta
    0xF0D7: 0x1D137,  # ottava bassa
    0xF02E: 0x002E,   # ottava dot
}


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUTPUT
    font = TTFont(source)
    best = font.getBestCmap()
    mapping = {}
    for target, original in GLYPHS.items():
        if original not in best:
            sys.exit("source font lacks U+%04X" % original)
        mapping[target] = best[original]
    mapping[0x20] = best[0x20]

    # Only the new code points survive the subset.
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = {cp: name for cp, name in mapping.items() if cp <= 0xFFFF or table.format in (12, 13)}

    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(mapping.keys()))
    subsetter.subset(font)

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (2, 17):
            names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 4:
            names.setName(FAMILY, 4, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 6:
            names.setName(FAMILY, 6, record.platformID, record.platEncID, record.langID)
        elif record.nameID == 3:
            names.setName(FAMILY + " (derived from GNU FreeFont FreeSerif)", 3,
                          record.platformID, record.platEncID, record.langID)
    font["OS/2"].achVendID = "NONE"
    os.makedirs(os.path.dirname(output), exist_ok=True)
    font.save(output)
    print("wrote", output)


if __name__ == "__main__":
    main()
