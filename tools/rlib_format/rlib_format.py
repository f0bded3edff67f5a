#!/usr/bin/env python3
"""Writes art libraries (assets/*.rlib and the files they include) in one canonical layout.

Usage: python3 tools/rlib_format/rlib_format.py [--check] PATH...
  A folder stands for every .rlib and .json below it. Without --check each file is rewritten in place;
  with --check nothing is written, each file that is not canonical is named and the exit status is 1.
  A file that cannot be read as a library exits with 2 and names the line and column.

The layout, so that a diff names the placement that changed:
- every symbol, sound and top-level field starts its own line, in the order written;
- a still symbol is one placement per line;
- a timeline symbol has "frames", "labels", "stops" and each layer on a line of its own; a layer of one
  keyframe showing one placement stays on that line, any other is one keyframe per line, and a keyframe
  that shows several placements is one placement per line;
- a sound is one part per line;
- numbers are rounded to 5 decimals (a hundred thousandth of a pixel, degree or scale step: nothing drawn
  changes), whole numbers are written without a point, -0 is 0;
- "//" and "/* */" comments stay; one that was inside a part now written on one line moves above it.
"""

import json
import os
import re
import sys

DECIMALS = 5
INDENT = "  "
_NUMBER = re.compile(r"-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?")
_INTEGER = re.compile(r"-?[0-9]+")


class FormatError(Exception):
    pass


class Scalar:
    def __init__(self, text):
        self.text = text


class Array:
    def __init__(self):
        self.items = []  # (comments above, value)
        self.tail = []  # comments before "]"


class Object:
    def __init__(self):
        self.items = []  # (comments above, key, value)
        self.tail = []

    def get(self, key):
        for _, k, v in self.items:
            if k == key:
                return v
        return None


def format_number(token):
    if _INTEGER.fullmatch(token):
        return str(int(token))
    value = float(token)
    if value != value or value in (float("inf"), float("-inf")):
        raise ValueError("a number out of range")
    value = round(value, DECIMALS)
    if value == int(value):
        return str(int(value))
    return repr(value)


class _Parser:
    def __init__(self, text, name):
        self.text = text
        self.name = name
        self.pos = 0
        self.pending = []

    def fail(self, what):
        line = self.text.count("\n", 0, self.pos) + 1
        column = self.pos - (self.text.rfind("\n", 0, self.pos) + 1) + 1
        raise FormatError("%s:%d:%d: %s" % (self.name, line, column, what))

    def skip(self):
        text = self.text
        while self.pos < len(text):
            c = text[self.pos]
            if c in " \t\r\n":
                self.pos += 1
            elif text.startswith("//", self.pos):
                end = text.find("\n", self.pos)
                end = len(text) if end < 0 else end
                self.pending.append(text[self.pos:end].rstrip())
                self.pos = end
            elif text.startswith("/*", self.pos):
                end = text.find("*/", self.pos + 2)
                if end < 0:
                    self.fail("a comment that never ends")
                self.pending.append(text[self.pos:end + 2])
                self.pos = end + 2
            else:
                return

    def take_comments(self):
        taken, self.pending = self.pending, []
        return taken

    def peek(self):
        self.skip()
        return self.text[self.pos] if self.pos < len(self.text) else ""

    def expect(self, c):
        if self.peek() != c:
            self.fail("expected '%s'" % c)
        self.pos += 1

    def document(self):
        self.skip()
        above = self.take_comments()
        root = self.value()
        self.skip()
        if self.pos != len(self.text):
            self.fail("text after the library's closing brace")
        return above, root, self.take_comments()

    def value(self):
        c = self.peek()
        if c == "{":
            return self.object()
        if c == "[":
            return self.array()
        if c == '"':
            return Scalar(json.dumps(self.string(), ensure_ascii=False))
        for word in ("true", "false", "null"):
            if self.text.startswith(word, self.pos):
                self.pos += len(word)
                return Scalar(word)
        match = _NUMBER.match(self.text, self.pos)
        if not match or not c:
            self.fail("expected a value")
        try:
            number = format_number(match.group())
        except ValueError as e:
            self.fail(str(e))
        self.pos = match.end()
        return Scalar(number)

    def string(self):
        start = self.pos
        self.pos += 1
        while True:
            end = self.text.find('"', self.pos)
            if end < 0:
                self.pos = start
                self.fail("a string that never ends")
            backslashes = len(self.text[self.pos:end]) - len(self.text[self.pos:end].rstrip("\\"))
            self.pos = end + 1
            if backslashes % 2 == 0:
                break
        try:
            return json.loads(self.text[start:self.pos])
        except ValueError:
            self.pos = start
            self.fail("a malformed string")

    def object(self):
        node = Object()
        self.pos += 1
        if self.peek() == "}":
            self.pos += 1
            node.tail = self.take_comments()
            return node
        while True:
            if self.peek() != '"':
                self.fail("expected a field name")
            comments = self.take_comments()
            key = self.string()
            self.expect(":")
            value = self.value()
            node.items.append((comments + self.take_comments(), key, value))
            c = self.peek()
            self.pos += 1
            if c == "}":
                node.tail = self.take_comments()
                return node
            if c != ",":
                self.pos -= 1
                self.fail("expected ',' or '}'")

    def array(self):
        node = Array()
        self.pos += 1
        if self.peek() == "]":
            self.pos += 1
            node.tail = self.take_comments()
            return node
        while True:
            if self.peek() in ("]", ""):
                self.fail("expected a value")
            comments = self.take_comments()
            value = self.value()
            node.items.append((comments + self.take_comments(), value))
            c = self.peek()
            self.pos += 1
            if c == "]":
                node.tail = self.take_comments()
                return node
            if c != ",":
                self.pos -= 1
                self.fail("expected ',' or ']'")


def _inline(node):
    if isinstance(node, Scalar):
        return node.text
    if isinstance(node, Array):
        return "[" + ", ".join(_inline(v) for _, v in node.items) + "]"
    return "{" + ", ".join("%s: %s" % (json.dumps(k, ensure_ascii=False), _inline(v)) for _, k, v in node.items) + "}"


def _comments_in(node):
    if isinstance(node, Scalar):
        return []
    out = []
    for item in node.items:
        out += item[0] + _comments_in(item[-1])
    return out + node.tail


class _Writer:
    def __init__(self):
        self.lines = []

    def comments(self, comments, depth):
        for c in comments:
            first, *rest = c.split("\n")
            self.lines.append(INDENT * depth + first)
            self.lines += [r.rstrip() for r in rest]

    def line(self, text, depth):
        self.lines.append(INDENT * depth + text)

    def comma(self):
        self.lines[-1] += ","

    def inline(self, prefix, node, depth):
        self.comments(_comments_in(node), depth)
        self.line(prefix + _inline(node), depth)

    def expanded(self, prefix, node, depth, item_writer, head_key=None):
        """node on several lines, one item (written by item_writer) a line. With head_key node is an
        object whose other fields stand on the opening line and whose head_key list is the items."""
        close = "]" if isinstance(node, Array) else "}"
        items = node
        if head_key is not None:
            head = Object()
            head.items = [m for m in node.items if m[1] != head_key]
            items = node.get(head_key)
            member = next(m for m in node.items if m[1] == head_key)
            self.comments(_comments_in(head) + member[0] + node.tail, depth)
            opening = _inline(head)[:-1]
            opening += (", " if head.items else "") + json.dumps(head_key, ensure_ascii=False) + ": ["
            self.line(prefix + opening, depth)
            close = "]}"
        else:
            self.line(prefix + ("[" if isinstance(node, Array) else "{"), depth)
        for i, item in enumerate(items.items):
            self.comments(item[0], depth + 1)
            if isinstance(items, Object):
                item_writer(self, json.dumps(item[1], ensure_ascii=False) + ": ", item[2], depth + 1, item[1])
            else:
                item_writer(self, "", item[1], depth + 1, None)
            if i + 1 < len(items.items):
                self.comma()
        self.comments(items.tail, depth + 1)
        self.line(close, depth)


def _write_inline(w, prefix, node, depth, key):
    w.inline(prefix, node, depth)


def _places_many(keyframe):
    place = keyframe.get("place") if isinstance(keyframe, Object) else None
    return isinstance(place, Array) and len(place.items) > 1


def _write_keyframe(w, prefix, node, depth, key):
    if _places_many(node):
        w.expanded(prefix, node, depth, _write_inline, head_key="place")
    else:
        w.inline(prefix, node, depth)


def _write_layer(w, prefix, node, depth, key):
    keys = node.get("keys") if isinstance(node, Object) else node
    if not isinstance(keys, Array) or (len(keys.items) <= 1 and not any(_places_many(k) for _, k in keys.items)):
        w.inline(prefix, node, depth)
    elif isinstance(node, Object):
        w.expanded(prefix, node, depth, _write_keyframe, head_key="keys")
    else:
        w.expanded(prefix, node, depth, _write_keyframe)


def _write_timeline_field(w, prefix, node, depth, key):
    if key == "layers" and isinstance(node, Array) and node.items:
        w.expanded(prefix, node, depth, _write_layer)
    else:
        w.inline(prefix, node, depth)


def _write_symbol(w, prefix, node, depth, key):
    if isinstance(node, Array) and node.items:
        w.expanded(prefix, node, depth, _write_inline)
    elif isinstance(node, Object) and node.items:
        w.expanded(prefix, node, depth, _write_timeline_field)
    else:
        w.inline(prefix, node, depth)


def _write_sound(w, prefix, node, depth, key):
    parts = node.get("parts") if isinstance(node, Object) else None
    if isinstance(parts, Array) and parts.items:
        w.expanded(prefix, node, depth, _write_inline, head_key="parts")
    else:
        w.inline(prefix, node, depth)


def _write_section(w, prefix, node, depth, key):
    writer = {"symbols": _write_symbol, "sounds": _write_sound}.get(key)
    if writer and isinstance(node, Object) and node.items:
        w.expanded(prefix, node, depth, writer)
    else:
        w.inline(prefix, node, depth)


def format_text(text, name="<library>"):
    """The canonical form of a library's text; FormatError names what cannot be read."""
    above, root, below = _Parser(text, name).document()
    w = _Writer()
    w.comments(above, 0)
    if isinstance(root, Object) and root.items:
        w.expanded("", root, 0, _write_section)
    else:
        w.inline("", root, 0)
    w.comments(below, 0)
    return "\n".join(w.lines) + "\n"


def _library_files(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, dirs, files in sorted(os.walk(path)):
                dirs.sort()
                for f in sorted(files):
                    if f.endswith((".rlib", ".json")):
                        yield os.path.join(folder, f)
        else:
            yield path


def main(argv):
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    if not paths:
        sys.stderr.write("usage: rlib_format.py [--check] PATH...\n")
        return 2
    status = 0
    for path in _library_files(paths):
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
            canonical = format_text(text, path)
        except (OSError, UnicodeDecodeError, FormatError) as e:
            sys.stderr.write("rlib_format: %s\n" % e)
            return 2
        if canonical == text:
            continue
        if check:
            print("rlib_format: %s is not in the canonical layout; run python3 tools/rlib_format/rlib_format.py %s"
                  % (path, path))
            status = 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(canonical)
            print("rlib_format: wrote %s" % path)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
