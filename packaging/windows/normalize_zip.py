#!/usr/bin/env python3
"""Rewrites a zip in one canonical form, so that two builds give its bytes.

Usage: normalize_zip.py <zip> <SOURCE_DATE_EPOCH>

CPack's zip takes its entry order from the staging folder's listing (on
ext4, the order of name hashes, seeded per file system), and stores the
builder's user and group ids and each file's time. Here the entries are
sorted by name, every one gets the given time (UTC), and the zip is marked
as made on Windows, with no owner or Unix permissions, as a zip made there
would be.
"""
import os
import sys
import time
import zipfile


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    path, epoch = sys.argv[1], int(sys.argv[2])
    date_time = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(path) as source:
        entries = sorted((info.filename, source.read(info))
                         for info in source.infolist() if not info.is_dir())
    partial = path + ".partial"
    with zipfile.ZipFile(partial, "w") as out:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time)
            info.create_system = 0
            info.external_attr = 0
            info.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(info, data, compresslevel=9)
    os.replace(partial, path)


if __name__ == "__main__":
    main()
