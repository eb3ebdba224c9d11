#!/usr/bin/env python3
"""Builds the embedded cheat list from its UTF-8 source.

Reads every *.txt file of the source folder in file-name order (format in
resources/cheatlist/README.md), numbers the games from 001, and writes:
  - the GBK document: table of contents, entries, final empty line, CR LF ends;
  - the same document as UTF-8 (LF ends), which the tests compare against;
  - optionally a C++ source that holds the GBK bytes as an array.
Exits with status 1 and a message naming the source line on any fault,
an entry without a `# 出处: URL` source line among them.
"""

import argparse
import dataclasses
import pathlib
import sys

MAX_BLOCK_LINES = 99  # the lookup shows at most 99 lines of one block
# Every entry names the public pages its lines rest on, so any line can be re-checked later.
SOURCE_WORD = "出处"
SOURCE_PREFIX = "# " + SOURCE_WORD + ":"


class SourceError(Exception):
    pass


@dataclasses.dataclass
class Entry:
    title: str
    where: str
    body: list = dataclasses.field(default_factory=list)  # (line, where) pairs
    sources: list = dataclasses.field(default_factory=list)  # URLs of the pages its lines rest on


def read_source_line(line, where):
    """Returns the URL of a `# 出处: URL [note]` comment, or None for any other comment."""
    if not line.lstrip("# ").startswith(SOURCE_WORD):
        return None
    words = line[len(SOURCE_PREFIX):].split() if line.startswith(SOURCE_PREFIX) else []
    if not words or not words[0].startswith(("https://", "http://")):
        raise SourceError(f"{where}: a source line is `{SOURCE_PREFIX} URL`, optionally followed by a note")
    return words[0]


def read_entries(source_dir):
    """Returns the entries in source order."""
    entries = []
    files = sorted(pathlib.Path(source_dir).glob("*.txt"))
    if not files:
        raise SourceError(f"{source_dir}: no *.txt source files")
    for path in files:
        current = None
        raw = path.read_bytes()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as error:
            line = raw[: error.start].count(b"\n") + 1
            raise SourceError(f"{path}:{line}: not valid UTF-8")
        if text.startswith("\ufeff"):
            raise SourceError(f"{path}:1: remove the byte-order mark")
        for number, line in enumerate(text.split("\n"), start=1):
            line = line.rstrip("\r").rstrip(" \t")
            where = f"{path}:{number}"
            if line.startswith("#"):
                url = read_source_line(line, where)
                if url is not None:
                    if current is None:
                        raise SourceError(f"{where}: a source line belongs to an entry: put it after the title line")
                    current.sources.append(url)
                continue
            if not line.strip():
                current = None
                continue
            if current is None:
                if not line.startswith("《") or "》" not in line:
                    raise SourceError(f"{where}: an entry must begin with its title in 《》")
                if line.count("《") != 1 or line.count("》") != 1:
                    raise SourceError(f"{where}: a title line holds one 《》 pair")
                current = Entry(line, where)
                entries.append(current)
                continue
            if "《" in line or "》" in line:
                raise SourceError(f"{where}: body lines must not hold 《 or 》 (use 「」)")
            current.body.append((line, where))
    seen = {}
    for entry in entries:
        if not entry.sources:
            raise SourceError(f"{entry.where}: {entry.title} names no page its lines rest on "
                              f"(add `{SOURCE_PREFIX} URL` after the title line)")
        if entry.title in seen:
            raise SourceError(f"{entry.where}: {entry.title} is already the title at {seen[entry.title]}")
        seen[entry.title] = entry.where
    if len(entries) > 999:
        raise SourceError("more than 999 games do not fit three-digit numbers")
    return entries


def build_lines(entries):
    """Returns the document's lines as (text, where) pairs, without line ends."""
    lines = []
    for number, entry in enumerate(entries, start=1):
        lines.append((f"{number:03d}.{entry.title}  ", entry.where))
    for number, entry in enumerate(entries, start=1):
        lines.append((f"【{number}】{entry.title}  ", entry.where))
        lines.extend(entry.body)
    lines.append(("", "end of document"))
    return lines


def check_block_lengths(lines):
    """Raises SourceError for an entry whose block, as the lookup reads it, runs past MAX_BLOCK_LINES.

    A block runs from its header to the next header or to the end of the document, so the
    document's closing empty line is part of the last entry's block."""
    headers = [index for index, (text, _) in enumerate(lines) if text.startswith("【")]
    for header, end in zip(headers, headers[1:] + [len(lines)]):
        if end - header > MAX_BLOCK_LINES:
            where = lines[header + MAX_BLOCK_LINES][1] if lines[header + MAX_BLOCK_LINES][1] != "end of document" \
                else lines[end - 2][1]
            body = MAX_BLOCK_LINES - 1 - (end == len(lines))
            raise SourceError(f"{where}: an entry has at most {MAX_BLOCK_LINES - 1} body lines, the last entry "
                              f"{MAX_BLOCK_LINES - 2} (the list's closing empty line is shown with it); "
                              f"this one may hold {body}")


def encode(lines):
    out = bytearray()
    for text, where in lines:
        for column, char in enumerate(text, start=1):
            try:
                char.encode("gbk")
            except UnicodeEncodeError:
                raise SourceError(f"{where}: {char!r} (U+{ord(char):04X}) at column {column} has no GBK code")
        out += text.encode("gbk") + b"\r\n"
    return bytes(out)


def write_cpp(path, document):
    rows = []
    for start in range(0, len(document), 20):
        rows.append("    " + ",".join(str(b) for b in document[start:start + 20]) + ",")
    path.write_text(
        "// Generated from resources/cheatlist by tools/build_cheatlist.py; do not edit.\n"
        "#include \"cheatlist/EmbeddedCheatList.h\"\n\n"
        "namespace {\n"
        f"const unsigned char kDocument[{len(document)}] = {{\n"
        + "\n".join(rows)
        + "\n};\n}  // namespace\n\n"
        "std::string_view EmbeddedCheatList() {\n"
        "    return {reinterpret_cast<const char*>(kDocument), sizeof kDocument};\n"
        "}\n",
        encoding="ascii",
    )


def write_if_changed(path, data):
    path = pathlib.Path(path)
    if path.exists() and path.read_bytes() == data:
        return
    path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source_dir")
    parser.add_argument("gbk_out")
    parser.add_argument("utf8_out")
    parser.add_argument("--cpp-out")
    args = parser.parse_args()
    try:
        lines = build_lines(read_entries(args.source_dir))
        check_block_lengths(lines)
        document = encode(lines)
    except SourceError as error:
        print(f"cheat list: {error}", file=sys.stderr)
        return 1
    write_if_changed(args.gbk_out, document)
    write_if_changed(args.utf8_out, "".join(text + "\n" for text, _ in lines).encode("utf-8"))
    if args.cpp_out:
        tmp = pathlib.Path(args.cpp_out + ".tmp")
        write_cpp(tmp, document)
        write_if_changed(args.cpp_out, tmp.read_bytes())
        tmp.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
