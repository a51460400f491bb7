#!/usr/bin/env python3
"""Writes the seed archives of corpus/archive/: small zip files laid out field by field
(local headers, central directory, end record), with the entry names and kinds the unpacker
must refuse. Run again after changing it; the files are kept in the repository."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "archive")

UNIX_FILE = 0o100644 << 16
UNIX_DIR = (0o040755 << 16) | 0x10
UNIX_LINK = 0o120777 << 16


def archive(entries):
    """entries: (name, data, external attributes, deflate?)"""
    body, central = b"", b""
    for name, data, attrs, deflate in entries:
        name = name.encode()
        crc = zlib.crc32(data)
        stored = data
        method = 0
        if deflate:
            c = zlib.compressobj(9, zlib.DEFLATED, -15)
            stored = c.compress(data) + c.flush()
            method = 8
        offset = len(body)
        body += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc,
                            len(stored), len(data), len(name), 0) + name + stored
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x0314, 20, 0, method, 0,
                               0x21, crc, len(stored), len(data), len(name), 0, 0, 0, 0,
                               attrs, offset) + name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central),
                      len(body), 0)
    return body + central + end


LIST = b"TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n"
SEEDS = {
    "one_list.zip": [("f_000001.hpd", LIST, UNIX_FILE, False)],
    "folders.zip": [("lists/", b"", UNIX_DIR, False),
                    ("lists/f_000001.hpd", LIST, UNIX_FILE, True),
                    ("./lists/./f_000002.hpd", LIST, UNIX_FILE, False),
                    ("lists\\f_000003.hpd", LIST, UNIX_FILE, False)],
    "unsafe_names.zip": [("../outside.hpd", LIST, UNIX_FILE, False),
                         ("/absolute.hpd", LIST, UNIX_FILE, False),
                         ("C:drive.hpd", LIST, UNIX_FILE, False),
                         ("lists/../../up.hpd", LIST, UNIX_FILE, False),
                         ("link", b"/etc", UNIX_LINK, False),
                         ("./", b"", UNIX_FILE, False)],
    "repeated.zip": [("a.hpd", b"first", UNIX_FILE, False),
                     ("a.hpd", b"second", UNIX_FILE, True)],
    "empty.zip": [],
}

os.makedirs(HERE, exist_ok=True)
for file_name, entries in SEEDS.items():
    with open(os.path.join(HERE, file_name), "wb") as f:
        f.write(archive(entries))
# An archive cut short in its second entry's data.
with open(os.path.join(HERE, "cut_short.zip"), "wb") as f:
    f.write(archive(SEEDS["folders.zip"])[:120])
