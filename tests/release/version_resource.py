#!/usr/bin/env python3
"""Prints the version resource of a Windows program as NAME=VALUE lines.

    version_resource.py VERSION_RESOURCE.bin

The input is the resource's raw bytes (wrestool -x -t 16). The lines are
FixedFileVersion and FixedProductVersion (the numbers Windows compares),
FileType, then every string of every language block, such as
FileVersion=1.0.0.1, the block's language and code page before it as
Block=080404B0.
"""

import struct
import sys

FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD
VFT_APP = 1


def aligned(offset: int) -> int:
    return (offset + 3) & ~3


def parse_node(data: bytes, at: int):
    """One node: (key, value, children), and where the next node may start."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, at)
    if length < 6 or at + length > len(data):
        raise ValueError(f"a node at {at} claims {length} bytes")
    end = at + length
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = aligned(key_end + 2)
    if is_text:
        # A text value's length counts UTF-16 units, its closing zero included.
        value = data[value_at:min(end, value_at + 2 * value_length)].decode("utf-16-le").rstrip("\0")
        value_end = value_at + 2 * value_length
    else:
        value = data[value_at:value_at + value_length]
        value_end = value_at + value_length
    children = []
    child_at = aligned(value_end)
    while child_at < end:
        child, child_at = parse_node(data, child_at)
        children.append(child)
        child_at = aligned(child_at)
    return (key, value, children), end


def describe(data: bytes) -> list[str]:
    (key, fixed, children), _ = parse_node(data, 0)
    if key != "VS_VERSION_INFO" or len(fixed) < 52:
        raise ValueError("no VS_VERSION_INFO with a fixed part")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != FIXED_FILE_INFO_SIGNATURE:
        raise ValueError("the fixed part has no signature")
    file_type = struct.unpack_from("<I", fixed, 36)[0]

    def numbers(ms: int, ls: int) -> str:
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    lines = [f"FixedFileVersion={numbers(file_ms, file_ls)}",
             f"FixedProductVersion={numbers(product_ms, product_ls)}",
             f"FileType={'application' if file_type == VFT_APP else file_type}"]
    for child_key, _, blocks in children:
        if child_key != "StringFileInfo":
            continue
        for block_key, _, strings in blocks:
            lines.append(f"Block={block_key}")
            lines.extend(f"{name}={value}" for name, value, _ in strings)
    return lines


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print("usage: version_resource.py VERSION_RESOURCE.bin", file=sys.stderr)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    try:
        lines = describe(data)
    except (ValueError, struct.error, UnicodeDecodeError) as error:
        print(f"version_resource: {argv[1]}: {error}", file=sys.stderr)
        return 1
    sys.stdout.buffer.write("".join(line + "\n" for line in lines).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
