#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes each distinct characteristic of a list of lights (CSV) as one seed file of the chart fuzzer.
Usage: chart_seeds.py LIST.csv OUT_DIR"""
import csv
import hashlib
import pathlib
import sys

source, out = sys.argv[1], pathlib.Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)
with open(source, newline='', encoding='utf-8') as f:
    seen = {row['characteristic'].strip() for row in csv.DictReader(f)}
for text in sorted(t for t in seen if t):
    data = text.encode('utf-8')
    (out / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)
print(f'{len(seen)} seeds in {out}')
