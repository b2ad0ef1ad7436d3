#!/usr/bin/env python3
"""Prints the text-to-object dictionary of an MS-NRBF stream, one entry a line:
KEY<TAB>KIND<TAB>VALUE, with the value as JSON. A reader of the published format written apart
from the game's own, so that the tests can ask a second opinion of the settings file."""

import json
import struct
import sys

PRIMITIVES = {
    1: ("Boolean", "?"), 2: ("Byte", "B"), 3: ("Char", None), 5: ("Decimal", None),
    6: ("Double", "<d"), 7: ("Int16", "<h"), 8: ("Int32", "<i"), 9: ("Int64", "<q"),
    10: ("SByte", "b"), 11: ("Single", "<f"), 12: ("TimeSpan", "<q"), 13: ("DateTime", "<Q"),
    14: ("UInt16", "<H"), 15: ("UInt32", "<I"), 16: ("UInt64", "<Q"), 18: ("String", None),
}


class Stream:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, count):
        if self.at + count > len(self.data):
            raise ValueError(f"the stream ends at {len(self.data)}, inside a record")
        piece = self.data[self.at:self.at + count]
        self.at += count
        return piece

    def unpack(self, form):
        return struct.unpack(form, self.take(struct.calcsize(form)))[0]

    def byte(self):
        return self.unpack("B")

    def int32(self):
        return self.unpack("<i")

    def text(self):
        length, shift = 0, 0
        while True:
            part = self.byte()
            length |= (part & 0x7F) << shift
            shift += 7
            if part < 0x80:
                break
            if shift > 28:
                raise ValueError("a text length of more than five bytes")
        return self.take(length).decode("utf-8")

    def primitive(self, code):
        name, form = PRIMITIVES[code]
        if code == 3:
            first = self.byte()
            extra = 0 if first < 0x80 else 1 if first < 0xE0 else 2 if first < 0xF0 else 3
            return name, (bytes([first]) + self.take(extra)).decode("utf-8")
        if code in (5, 18):
            return name, self.text()
        return name, self.unpack(form)


class Null:
    def __init__(self, count=1):
        self.count = count


class Ref:
    def __init__(self, target):
        self.target = target


class Decoder:
    def __init__(self, data):
        self.stream = Stream(data)
        self.objects, self.classes = {}, {}

    def decode(self):
        if self.stream.byte() != 0:
            raise ValueError("no serialization header")
        root = self.stream.int32()
        self.stream.int32()
        if (self.stream.int32(), self.stream.int32()) != (1, 0):
            raise ValueError("an unknown version of the format")
        while True:
            code = self.stream.byte()
            if code == 11:
                break
            self.record(code)
        if self.stream.at != len(self.stream.data):
            raise ValueError("bytes after the end of the stream")
        return self.resolve(self.objects[root])

    def member_types(self, count):
        kinds = [self.stream.byte() for _ in range(count)]
        extra = []
        for kind in kinds:
            if kind in (0, 7):
                extra.append(self.stream.byte())
            elif kind == 3:
                extra.append(self.stream.text())
            elif kind == 4:
                extra.append((self.stream.text(), self.stream.int32()))
            elif kind in (1, 2, 5, 6):
                extra.append(None)
            else:
                raise ValueError(f"member type {kind}")
        return list(zip(kinds, extra))

    def values(self, types):
        values = []
        while len(values) < len(types):
            kind, extra = types[len(values)]
            if kind == 0:
                values.append(self.stream.primitive(extra))
                continue
            value = self.record(self.stream.byte())
            values.extend([None] * value.count if isinstance(value, Null) else [value])
        return values

    def record(self, code):
        s = self.stream
        if code == 12:
            s.int32()
            s.text()
            return self.record(s.byte())
        if code in (2, 3, 4, 5):
            oid, name = s.int32(), s.text()
            members = [s.text() for _ in range(s.int32())]
            if code in (2, 3):
                raise ValueError("members without types are not read here")
            types = self.member_types(len(members))
            if code == 5:
                s.int32()
            self.classes[oid] = (name, members, types)
            return self.keep(oid, {"$class": name, **dict(zip(members, self.values(types)))})
        if code == 1:
            oid, meta = s.int32(), s.int32()
            name, members, types = self.classes[meta]
            self.classes[oid] = (name, members, types)
            return self.keep(oid, {"$class": name, **dict(zip(members, self.values(types)))})
        if code == 6:
            oid = s.int32()
            return self.keep(oid, ("String", s.text()))
        if code == 7:
            oid, shape, rank = s.int32(), s.byte(), s.int32()
            lengths = [s.int32() for _ in range(rank)]
            if shape in (3, 4, 5):
                [s.int32() for _ in range(rank)]
            count = 1
            for length in lengths:
                count *= length
            types = self.member_types(1) * count
            return self.keep(oid, self.values(types))
        if code == 8:
            return s.primitive(s.byte())
        if code == 9:
            return Ref(s.int32())
        if code == 10:
            return Null()
        if code == 13:
            return Null(s.byte())
        if code == 14:
            return Null(s.int32())
        if code in (15, 16, 17):
            oid, count = s.int32(), s.int32()
            kind = s.byte() if code == 15 else None
            types = [(0, kind) if code == 15 else (2, None)] * count
            return self.keep(oid, self.values(types))
        raise ValueError(f"record type {code} at {s.at - 1}")

    def keep(self, oid, value):
        if oid in self.objects:
            raise ValueError(f"object id {oid} twice")
        self.objects[oid] = value
        return value

    def resolve(self, value):
        while isinstance(value, Ref):
            value = self.objects[value.target]
        if isinstance(value, dict):
            return {k: (v if k == "$class" else self.resolve(v)) for k, v in value.items()}
        if isinstance(value, list):
            return [self.resolve(v) for v in value]
        return value


def entries(data):
    root = Decoder(data).decode()
    if not root["$class"].startswith("System.Collections.Generic.Dictionary`2[[System.String,"):
        raise ValueError(f"the root is a {root['$class']}")
    for pair in root.get("KeyValuePairs", []):
        kind, key = pair["key"]
        value = pair["value"]
        if value is None:
            yield key, "Null", None
        elif isinstance(value, tuple):
            yield key, value[0], value[1]
        else:
            yield key, value.pop("$class"), {k: v[1] for k, v in value.items()}


def main():
    with open(sys.argv[1], "rb") as file:
        data = file.read()
    for key, kind, value in entries(data):
        print(key, kind, json.dumps(value, ensure_ascii=False), sep="\t")


if __name__ == "__main__":
    main()
