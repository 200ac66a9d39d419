#!/usr/bin/env python3
"""Writes a program folder of valid, non-default files in Qm's own formats: a filled week in r.bzd, an
edited structure in rr.bzd, a calendar with holidays in param.txt and param1.txt, the appearance in
cl.bzd, notes in zamitka/ and plans in pl/.  Usage: make_program_folder.py FOLDER"""
import os
import struct
import sys

EMPTY, INTEGER, LONG, SINGLE, DOUBLE, DATE, TEXT, BOOLEAN = 0, 2, 3, 4, 5, 7, 8, 11


def tagged(kind, value=None):
    head = struct.pack('<H', kind)
    if kind == EMPTY:
        return head
    if kind == INTEGER:
        return head + struct.pack('<h', value)
    if kind == LONG:
        return head + struct.pack('<i', value)
    if kind == SINGLE:
        return head + struct.pack('<f', value)
    if kind in (DOUBLE, DATE):
        return head + struct.pack('<d', value)
    if kind == TEXT:
        data = value.encode('cp1251')
        return head + struct.pack('<H', len(data)) + data
    if kind == BOOLEAN:
        return head + struct.pack('<H', 0xFFFF if value else 0)
    raise ValueError(kind)


def records(length, items):
    out = b''
    for item in items:
        assert len(item) <= length, item
        out += item + b'\0' * (length - len(item))
    return out


def day_structure():
    """Six lessons of 40 minutes from 8:30, breaks of 10 and one long break of 20 after lesson 3."""
    start_hour, start_minute, length, lessons = 8, 30, 40, 6
    breaks = [0, 10, 10, 20, 10, 10, 10, 5, 5]
    starts, ends = [0] * 9, [0] * 9
    t = start_hour * 60 + start_minute
    for i in range(1, 9):
        starts[i] = t if i <= lessons else None
        ends[i] = t + length if i <= lessons else None
        t += length + breaks[i]

    def hour(m):
        return tagged(INTEGER, 0) if m is None else tagged(INTEGER, m // 60)

    def minute(m):
        if m is None:
            return tagged(INTEGER, 0)
        return tagged(TEXT, '%02d' % (m % 60)) if m % 60 in (0, 5) else tagged(INTEGER, m % 60)

    bells = b''.join(hour(m) for m in [None] + starts[1:])
    bells += b''.join(minute(m) for m in [None] + starts[1:])
    bells += b''.join(hour(m) for m in [None] + ends[1:])
    bells += b''.join(minute(m) for m in [None] + ends[1:])
    bells += b''.join(tagged(SINGLE, float(b)) if i else tagged(EMPTY) for i, b in enumerate(breaks))
    bells += tagged(EMPTY) + tagged(SINGLE, 10.0) + tagged(SINGLE, 10.0) + tagged(SINGLE, 20.0)
    settings = tagged(INTEGER, start_hour) + tagged(INTEGER, start_minute) + tagged(SINGLE, float(length))
    settings += struct.pack('<h', lessons)
    return records(450, [bells] * 8 + [settings])


def timetable():
    classes = ['5-А', '6-Б', '7-В', '8-А', '9-Б', '10', '11-А', '']
    subjects = ['алг', 'геом', 'физ', 'інф', 'мат', 'астр', 'черч', '']
    cells = []
    for c in range(40):
        day, lesson = divmod(c, 8)
        free = lesson >= 6 or (day + lesson) % 5 == 4
        cells.append(('', '') if free else (classes[(c * 3) % 7], subjects[(c + day) % 7]))
    items = [tagged(TEXT, cl) for cl, _ in cells] + [tagged(TEXT, su) for _, su in cells]
    items += [tagged(TEXT, x) for x in classes[:7] + ['', '', '']]
    items += [tagged(TEXT, x) for x in subjects[:7] + ['', '', '']]
    return records(30, items)


def calendar():
    lines = ['   продолжительность учебного года', '01.09.2026', '31.05.2027',
             '   осенние каникулы ', '26.10.2026', '01.11.2026',
             '   зимние каникулы', '28.12.2026', '10.01.2027',
             '   весенние каникулы ', '22.03.2027', '28.03.2027',
             '   праздники    ',
             '14.10.2026   День защитника', '07.01.2027   Рождество Христово',
             '08.03.2027   Международный женский день', '01.05.2027   День труда',
             '09.05.2027   День Победы']
    return ('\r\n'.join(lines) + '\r\n\r\n').encode('cp1251')


def appearance():
    # A theme colour, opacity 230, the Russian texts, the background shown.
    return records(40, [struct.pack('<i', 0x00C08040), struct.pack('<h', 230), struct.pack('<h', 0),
                        struct.pack('<h', 0)])


def note(text):
    return ('"' + text + '"\r\n').encode('cp1251')


def plan():
    lines = ['Календарный план', 'алгебра 9-Б', '', '№  1\t.01.09 Повторение курса 8 класса',
             '№  2\t.09.12 Квадратные уравнения', '№  3\t.10.12 Теорема Виета', '№  12\t.26.12 Контрольная работа']
    return ('\r\n'.join(lines) + '\r\n').encode('cp1251')


def main():
    folder = sys.argv[1]
    files = {
        'rr.bzd': day_structure(), 'r.bzd': timetable(), 'param.txt': calendar(), 'param1.txt': calendar(),
        'cl.bzd': appearance(),
        'zamitka/9122026.txt': note('Собрание в 15:00\r\nпринести журнал'),
        'zamitka/26122026.txt': note('Проверить тетради 7-В'),
        'zamitka/1012027.txt': note('Педсовет'),
        'pl/алгебра 9-Б.txt': plan(),
    }
    for name, data in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main()
