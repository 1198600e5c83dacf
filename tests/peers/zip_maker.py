"""Prints a zip archive in hexadecimal: zip_maker.py STYLE NAME=CONTENT ...

The style holds any of the words "deflated", "streamed" (sizes follow the data) and "wide" (64-bit sizes).
"""

import io
import sys
import zipfile


class Unseekable(io.BytesIO):
    def seek(self, *_):
        raise OSError


def main(style, *entries):
    output = Unseekable() if "streamed" in style else io.BytesIO()
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED if "deflated" in style else zipfile.ZIP_STORED) as archive:
        for name, content in (entry.split("=") for entry in entries):
            with archive.open(name, "w", force_zip64="wide" in style) as entry:
                entry.write(content.encode())
    print(output.getvalue().hex(), end="")


if __name__ == "__main__":
    main(*sys.argv[1:])
