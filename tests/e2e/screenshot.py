# SPDX-License-Identifier: GPL-3.0-or-later
"""Saves the screen of $DISPLAY as a PNG: `screenshot.py FILE [WINDOW]`, the whole screen or
only the window with that X id. python3-xlib and the standard library only, for an X server
of 24 or 32 bits a pixel."""
import struct
import sys
import zlib

from Xlib import X, display


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    stride = width * 3
    raw = b''.join(b'\0' + rgb[y * stride:(y + 1) * stride] for y in range(height))
    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


def main():
    d = display.Display()
    screen = d.screen()
    x, y, width, height = 0, 0, screen.width_in_pixels, screen.height_in_pixels
    if len(sys.argv) > 2:
        window = d.create_resource_object('window', int(sys.argv[2], 0))
        geometry = window.get_geometry()
        origin = window.translate_coords(screen.root, 0, 0)
        x, y, width, height = -origin.x, -origin.y, geometry.width, geometry.height
    image = screen.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data if isinstance(image.data, bytes) else image.data.encode('latin-1')
    if len(data) != width * height * 4:
        sys.exit('unexpected image of %d bytes for %dx%d' % (len(data), width, height))
    # 32 bits a pixel, least significant byte first: blue, green, red, unused.
    rgb = bytearray(width * height * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    with open(sys.argv[1], 'wb') as out:
        out.write(png(width, height, bytes(rgb)))


if __name__ == '__main__':
    main()
