#!/usr/bin/env python3
"""Writes the Windows download: a zip of Tovrel.exe, 说明.txt and LICENSE.

    make_download_zip.py OUT.zip EPOCH EXE README LICENSE

README is UTF-8 and goes in as 说明.txt in GBK with CR LF line ends, so that
Notepad on Chinese Windows shows it; LICENSE goes in with CR LF too; the
program as it is.

The same inputs give the same bytes: members in a fixed order, every one
dated EPOCH (seconds since 1970, read as UTC), no owner, permissions or
extra time stamps. Names are stored the way Windows' own zip folders read
them on a Chinese system, in GBK, and a second time in UTF-8 in the Info-ZIP
Unicode path field that other unpackers (unzip, 7-Zip) prefer.
"""

import struct
import sys
import time
import zlib

README_NAME = "说明.txt"


def crlf(text: str) -> str:
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def dos_date_time(epoch: int) -> tuple[int, int]:
    t = time.gmtime(max(epoch, 315532800))  # a zip cannot date before 1980
    return ((t.tm_year - 1980) << 9 | t.tm_mon << 5 | t.tm_mday,
            t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec // 2)


def unicode_path_field(stored_name: bytes, name: str) -> bytes:
    utf8 = name.encode("utf-8")
    body = struct.pack("<BI", 1, zlib.crc32(stored_name)) + utf8
    return struct.pack("<HH", 0x7075, len(body)) + body


def write_zip(out_path: str, epoch: int, members: list[tuple[str, bytes]]) -> None:
    date, clock = dos_date_time(epoch)
    local_parts, central_parts = [], []
    offset = 0
    for name, data in members:
        stored_name = name.encode("gbk")
        extra = b"" if name.isascii() else unicode_path_field(stored_name, name)
        compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = compressor.compress(data) + compressor.flush()
        crc = zlib.crc32(data)
        # version needed 2.0 (deflate), no flags, method 8 (deflate)
        fields = struct.pack("<HHHHHIIIHH", 20, 0, 8, clock, date, crc, len(packed), len(data),
                             len(stored_name), len(extra))
        local = b"PK\x03\x04" + fields + stored_name + extra
        # made by MS-DOS 2.0, so no Unix permissions travel along
        central_parts.append(b"PK\x01\x02" + struct.pack("<H", 20) + fields
                             + struct.pack("<HHHII", 0, 0, 0, 0, offset) + stored_name + extra)
        local_parts.append(local + packed)
        offset += len(local) + len(packed)
    central = b"".join(central_parts)
    end = b"PK\x05\x06" + struct.pack("<HHHHIIH", 0, 0, len(members), len(members), len(central), offset, 0)
    with open(out_path, "wb") as out:
        out.write(b"".join(local_parts) + central + end)


def main(argv: list[str]) -> int:
    if len(argv) != 6:
        print("usage: make_download_zip.py OUT.zip EPOCH EXE README LICENSE", file=sys.stderr)
        return 2
    out_path, epoch_text, exe_path, readme_path, license_path = argv[1:]
    if not epoch_text.isdigit():
        print(f"make_download_zip: the time must be seconds since 1970, not '{epoch_text}'", file=sys.stderr)
        return 2
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    try:
        readme_gbk = crlf(readme).encode("gbk")
    except UnicodeEncodeError as error:
        print(f"make_download_zip: {readme_path}: {readme[error.start:error.end]!r} cannot be written in GBK",
              file=sys.stderr)
        return 1
    with open(license_path, encoding="utf-8") as f:
        license_text = crlf(f.read()).encode("ascii")
    with open(exe_path, "rb") as f:
        exe = f.read()
    write_zip(out_path, int(epoch_text), [("Tovrel.exe", exe), (README_NAME, readme_gbk), ("LICENSE", license_text)])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
