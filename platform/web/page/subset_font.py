# Liberation Sans cut down to the characters that Windows-1251 holds (every
# text of the program is Windows-1251), as a web font, unhinted as the
# other backends draw it.
# Usage: python3 subset_font.py FONT.ttf OUTPUT.woff2
import sys

from fontTools import subset

characters = bytes(range(0x20, 0x7F)) + bytes(range(0x80, 0x100))
text = characters.decode('cp1251', errors='ignore')
subset.main([sys.argv[1], '--text=' + text, '--flavor=woff2', '--no-hinting', '--desubroutinize',
             '--layout-features=kern', '--output-file=' + sys.argv[2]])
