#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file starts with the licence's SPDX line (after a #! line, if any).

tools/spdx_headers.py           adds the line where it is missing
tools/spdx_headers.py --check   lists the files without it and fails (make format-check)
"""
import subprocess
import sys
from pathlib import Path

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
SLASH_SUFFIXES = {".h", ".cpp"}
HASH_SUFFIXES = {".cmake", ".py", ".sh"}
HASH_NAMES = {"CMakeLists.txt", "Makefile", "rules"}
# Inputs and fixtures are data, whatever their first bytes.
DATA_FOLDERS = ("fuzz/corpus/", "tests/data/")


def comment_prefix(path: Path, first_line: str) -> str | None:
    if path.suffix in SLASH_SUFFIXES:
        return "// "
    if path.suffix in HASH_SUFFIXES or path.name in HASH_NAMES:
        return "# "
    if path.suffix == "" and first_line.startswith("#!") and any(
        shell in first_line for shell in ("sh", "python")
    ):
        return "# "
    return None


def tracked_files(root: Path) -> list[str]:
    listing = subprocess.run(
        ["git", "-C", str(root), "ls-files", "-z"], check=True, capture_output=True
    ).stdout
    return [name for name in listing.decode().split("\0") if name]


def with_header(text: str, prefix: str) -> str:
    line = prefix + LICENCE + "\n"
    if text.startswith("#!"):
        shebang, _, rest = text.partition("\n")
        return shebang + "\n" + line + rest
    return line + text


def main() -> int:
    check = sys.argv[1:] == ["--check"]
    root = Path(__file__).resolve().parent.parent
    missing = []
    for name in tracked_files(root):
        path = root / name
        if name.startswith(DATA_FOLDERS) or not path.is_file() or path.is_symlink():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue
        prefix = comment_prefix(path, text.partition("\n")[0])
        if prefix is None or LICENCE in "\n".join(text.split("\n")[:2]):
            continue
        missing.append(name)
        if not check:
            path.write_text(with_header(text, prefix), encoding="utf-8")
    if check and missing:
        print("no SPDX licence line in:", *missing, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
