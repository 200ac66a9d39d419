#!/usr/bin/env python3
"""Compares a program folder after a run of qm with the folder as it was before, and says what was lost,
emptied, truncated or changed.  Usage: check_program_folder.py BEFORE AFTER YYYY-MM-DD [CHANGE...]
A CHANGE names what the run edited on purpose: "r.bzd:cell0=ABC" (class text of cell 0), "cl.bzd:language=1".
Every other file must be as it was; rr.bzd may be rewritten with the same structure, a note of a day
before the run's date may be purged and today's note taken.  Prints one line per fault and exits 1 when there is any."""
import datetime
import os
import struct
import sys


def tagged(data, at):
    data = data + b'\0' * 64
    kind = struct.unpack_from('<H', data, at)[0]
    sizes = {0: 0, 2: 2, 3: 4, 4: 4, 5: 8, 7: 8, 11: 2}
    if kind == 8:
        n = struct.unpack_from('<H', data, at + 2)[0]
        return (kind, data[at + 4:at + 4 + n]), at + 4 + n
    if kind not in sizes:
        return (kind, None), at + 2
    fmt = {0: '', 2: '<h', 3: '<i', 4: '<f', 5: '<d', 7: '<d', 11: '<H'}[kind]
    value = struct.unpack_from(fmt, data, at + 2)[0] if fmt else None
    return (kind, value), at + 2 + sizes[kind]


def number(value):
    kind, v = value
    if kind == 8:
        try:
            return float(v.decode('cp1251'))
        except ValueError:
            return None
    return 0.0 if v is None else float(v)


def structure(data):
    """The settings, breaks and part minutes of rr.bzd, by their numbers."""
    if len(data) < 9 * 450:
        return None
    rec8, rec9 = data[7 * 450:8 * 450], data[8 * 450:9 * 450]
    at, values = 0, []
    for _ in range(49):
        value, at = tagged(rec8, at)
        values.append(value)
    breaks = [number(v) for v in values[37:45]]
    parts = [number(v) for v in values[46:49]]
    at, settings = 0, []
    for _ in range(3):
        value, at = tagged(rec9, at)
        settings.append(number(value))
    lessons = struct.unpack_from('<h', rec9, at)[0]
    return settings, lessons, breaks, parts


def texts(data):
    out = []
    for r in range(100):
        value, _ = tagged(data[r * 30:(r + 1) * 30], 0)
        out.append(value[1] if value[0] == 8 else None)
    return out


def note_dates(name):
    digits = name[:-4]
    if not digits.isdigit() or len(digits) < 6:
        return []
    year, rest = int(digits[-4:]), digits[:-4]
    dates = []
    for cut in range(1, len(rest)):
        d, m = rest[:cut], rest[cut:]
        if d[0] == '0' or m[0] == '0' or len(d) > 2 or len(m) > 2:
            continue
        try:
            dates.append(datetime.date(year, int(m), int(d)))
        except ValueError:
            pass
    return dates


def main():
    before, after, today = sys.argv[1], sys.argv[2], datetime.date.fromisoformat(sys.argv[3])
    changes = dict(c.split(':', 1) for c in sys.argv[4:])
    faults = []
    checked = 0
    for base, _, names in os.walk(before):
        for name in names:
            rel = os.path.relpath(os.path.join(base, name), before)
            if rel in ('qm', 'mpause', 'mstrukture'):
                continue
            checked += 1
            old = open(os.path.join(before, rel), 'rb').read()
            path = os.path.join(after, rel)
            if not os.path.lexists(path):
                if rel.startswith('zamitka/') and note_dates(name) and max(note_dates(name)) <= today:
                    continue  # a passed note is purged at the start, today's is shown and taken
                faults.append('LOST %s' % rel)
                continue
            if not os.path.isfile(path):
                faults.append('NOT A FILE %s' % rel)
                continue
            new = open(path, 'rb').read()
            if old and not new:
                faults.append('EMPTIED %s' % rel)
            elif len(new) < len(old) and rel != 'r.bzd':
                faults.append('TRUNCATED %s (%d of %d bytes)' % (rel, len(new), len(old)))
            elif rel == 'rr.bzd':
                if structure(new) != structure(old):
                    faults.append('CHANGED %s: %s -> %s' % (rel, structure(old), structure(new)))
            elif rel in changes:
                faults.extend(check_change(rel, changes.pop(rel), old, new))
            elif new != old:
                faults.append('CHANGED %s (%d -> %d bytes)' % (rel, len(old), len(new)))
    for rel in changes:
        faults.append('NOT CHECKED %s' % rel)
    for base, _, names in os.walk(after):
        for name in names:
            rel = os.path.relpath(os.path.join(base, name), after)
            if not os.path.lexists(os.path.join(before, rel)):
                faults.append('STRAY %s' % rel)
    for fault in faults:
        print(fault)
    print('checked %d files' % checked)
    sys.exit(1 if faults else 0)


def check_change(rel, change, old, new):
    what, expected = change.split('=', 1)
    if rel == 'r.bzd':
        if len(new) < 100 * 30:
            return ['TRUNCATED r.bzd (%d bytes)' % len(new)]
        cell = int(what[len('cell'):])
        o, n = texts(old), texts(new)
        faults = []
        if n[cell] != expected.encode('cp1251'):
            faults.append('EDIT NOT SAVED r.bzd cell %d: %r' % (cell, n[cell]))
        others = [r for r in range(100) if r != cell and o[r] != n[r] and not (what == 'all' and r < 80)]
        if others:
            faults.append('CHANGED r.bzd records %s' % [r + 1 for r in others])
        return faults
    if rel == 'cl.bzd':
        lang = struct.unpack_from('<h', new + b'\0' * 160, 80)[0]
        faults = [] if str(lang) == expected else ['EDIT NOT SAVED cl.bzd language %d' % lang]
        if new[:80] != old[:80] or new[82:] != old[82:]:
            faults.append('CHANGED cl.bzd beyond the language')
        return faults
    return ['UNKNOWN CHANGE %s' % rel]


if __name__ == '__main__':
    main()
