#!/usr/bin/env python3
"""Prints what the installer test needs from two Windows file formats.

  read_windows_file.py lnk <file.lnk>   the shortcut's target path, then its
                                        icon location, one per line
  read_windows_file.py reg <file.reg>   each value of an exported key as
                                        name<TAB>value (strings unquoted,
                                        dwords as decimal numbers)
"""
import re
import struct
import sys

# The shell link format's flags (MS-SHLLINK 2.1.1).
HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
STRING_FLAGS = (0x4, 0x8, 0x10, 0x20, 0x40)  # name ... icon location


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    end = data.index(b"\0", offset)
    return data[offset:end].decode("latin-1")


def read_lnk(path):
    data = open(path, "rb").read()
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        sys.exit(f"{path}: not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    pos = 76
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        info_size, header_size, info_flags, _, base, _, suffix = \
            struct.unpack_from("<7I", data, pos)
        if info_flags & 1:
            if header_size >= 0x24:
                base_u, suffix_u = struct.unpack_from("<2I", data, pos + 28)
                target = (c_string(data, pos + base_u, True) +
                          c_string(data, pos + suffix_u, True))
            else:
                target = (c_string(data, pos + base, False) +
                          c_string(data, pos + suffix, False))
        pos += info_size
    strings = {}
    unicode = bool(flags & IS_UNICODE)
    for flag in STRING_FLAGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, pos)[0]
            size = count * (2 if unicode else 1)
            raw = data[pos + 2:pos + 2 + size]
            strings[flag] = raw.decode("utf-16-le" if unicode else "latin-1")
            pos += 2 + size
    print(target)
    print(strings.get(0x40, ""))


def read_reg(path):
    raw = open(path, "rb").read()
    text = raw.decode("utf-16" if raw[:2] in (b"\xff\xfe", b"\xfe\xff")
                      else "utf-8")
    for line in text.splitlines():
        match = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
        if not match:
            continue
        name, value = match.group(1), match.group(2)
        if value.startswith('"'):
            value = re.sub(r"\\(.)", r"\1", value[1:-1])
        elif value.startswith("dword:"):
            value = str(int(value[6:], 16))
        print(f"{name}\t{value}")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("lnk", "reg"):
        sys.exit(__doc__)
    {"lnk": read_lnk, "reg": read_reg}[sys.argv[1]](sys.argv[2])


if __name__ == "__main__":
    main()
