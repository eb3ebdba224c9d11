#!/usr/bin/env python3
"""Every name on the list of best-known games finds its game through the program's search.

Usage: test_best_known_names.py TOVREL_CLI BEST_KNOWN_TXT

For each game line of the best-known list (`《title》 name、name…`) it runs
`tovrel-cli find` for the title and for every name, as a player would type
them, and fails, naming the line, when one lists no row of that game. A game
kept as `# 无可查证的秘技 《title》…` must indeed have no entry.
"""

import re
import subprocess
import sys
import tempfile

UNCHECKABLE = "# 无可查证的秘技"
GAME_LINE = re.compile(r"^《([^》]+)》\s*(.*)$")
ROW_TITLE = re.compile(r"^\d+\.《([^》]*)》")


def read_games(path):
    """Returns (line number, title, names) for every game line, and the titles kept without an entry."""
    games, uncheckable = [], []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if line.startswith(UNCHECKABLE):
                found = re.search(r"《([^》]+)》", line)
                if not found:
                    raise SystemExit(f"{path}:{number}: a game kept without an entry names it between 《 and 》")
                uncheckable.append((number, found.group(1)))
                continue
            if not line.strip() or line.startswith("#"):
                continue
            found = GAME_LINE.match(line)
            if not found:
                raise SystemExit(f"{path}:{number}: a game line is `《title》 name、name…`")
            names = [name.strip() for name in found.group(2).split("、") if name.strip()]
            games.append((number, found.group(1), [found.group(1)] + names))
    return games, uncheckable


def run_cli(cli, folder, *arguments):
    run = subprocess.run([cli, "--encoding", "utf-8", *arguments], cwd=folder,
                         capture_output=True, text=True, encoding="utf-8")
    if run.returncode not in (0, 1):
        raise SystemExit(f"tovrel-cli {' '.join(arguments)} failed ({run.returncode}): {run.stderr}")
    return run.stdout.splitlines()


def row_titles(rows):
    return {found.group(1) for found in map(ROW_TITLE.match, rows) if found}


def main():
    cli, path = sys.argv[1], sys.argv[2]
    games, uncheckable = read_games(path)
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        listed = row_titles(run_cli(cli, folder, "list"))
        seen = set()
        for number, title, names in games:
            if title in seen:
                faults.append(f"{path}:{number}: 《{title}》 stands on the list twice")
            seen.add(title)
            if title not in listed:
                faults.append(f"{path}:{number}: the cheat list has no game 《{title}》")
                continue
            for name in names:
                if title not in row_titles(run_cli(cli, folder, "find", name)):
                    faults.append(f"{path}:{number}: searching for {name!r} lists no row of 《{title}》")
        for number, title in uncheckable:
            if title in listed:
                faults.append(f"{path}:{number}: 《{title}》 is kept as having no entry, but the list has one")
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(games)} games with entries, {len(uncheckable)} without; {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
