#!/usr/bin/env python3
"""Tests of tools/rlib_format: the layout, the numbers, the comments, bad input and the command line."""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "rlib_format", "rlib_format.py")
sys.path.insert(0, os.path.dirname(TOOL))
import rlib_format  # noqa: E402

# Every kind of thing the layout tells apart, written the way a hand or a generator leaves it.
MESSY = """// A park.
{"include": ["shared/a.json"], "symbols": {
  "Sky": [{"rect": [0, 0, 1280, 720.0], "fill": "#7ec8f2"},
          {"circle": [64.39999999999999, 130, 70], "fill": "#ffd23f"}],
  "Dot": {"circle": [0, 0, 1], "fill": "#000000"},
  "Empty": [],
  "Still": {"layers": [[{"frame": 1, "place": {"use": "Sky"}}]]},
  "Roll": {"frames": 40, "labels": {"roll": 1, "rest_over": 40}, "stops": [40], "layers": [
    [{"frame": 1, "place": {"use": "Dot", "name": "ball", "x": 120, "tween": true}},
     {"frame": 24, "place": {"use": "Dot", "name": "ball", "x": 780, "rotation": 720}}, {"frame": 35}],
    {"name": "back", "keys": [{"place": [{"use": "Sky", "noInput": true}, {"use": "Dot", "scale": 0.652010000001}]}]}
  ]}},
 "sounds": {"bounce": {"gain": 0.5, "parts": [{"kind": "tone", "pitch": 320, "durationMs": 180},
                                             {"kind": "noise", "durationMs": 40}]},
            "click": {"parts": []}}}
"""

CANONICAL = """// A park.
{
  "include": ["shared/a.json"],
  "symbols": {
    "Sky": [
      {"rect": [0, 0, 1280, 720], "fill": "#7ec8f2"},
      {"circle": [64.4, 130, 70], "fill": "#ffd23f"}
    ],
    "Dot": {
      "circle": [0, 0, 1],
      "fill": "#000000"
    },
    "Empty": [],
    "Still": {
      "layers": [
        [{"frame": 1, "place": {"use": "Sky"}}]
      ]
    },
    "Roll": {
      "frames": 40,
      "labels": {"roll": 1, "rest_over": 40},
      "stops": [40],
      "layers": [
        [
          {"frame": 1, "place": {"use": "Dot", "name": "ball", "x": 120, "tween": true}},
          {"frame": 24, "place": {"use": "Dot", "name": "ball", "x": 780, "rotation": 720}},
          {"frame": 35}
        ],
        {"name": "back", "keys": [
          {"place": [
            {"use": "Sky", "noInput": true},
            {"use": "Dot", "scale": 0.65201}
          ]}
        ]}
      ]
    }
  },
  "sounds": {
    "bounce": {"gain": 0.5, "parts": [
      {"kind": "tone", "pitch": 320, "durationMs": 180},
      {"kind": "noise", "durationMs": 40}
    ]},
    "click": {"parts": []}
  }
}
"""


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)


class LayoutTest(unittest.TestCase):
    def test_writes_one_placement_keyframe_or_layer_a_line(self):
        self.assertEqual(rlib_format.format_text(MESSY), CANONICAL)

    def test_canonical_text_is_left_as_it_is(self):
        self.assertEqual(rlib_format.format_text(CANONICAL), CANONICAL)

    def test_keeps_every_value_and_the_order_of_fields(self):
        before = json.loads(strip_comments(MESSY))
        after = json.loads(strip_comments(rlib_format.format_text(MESSY)))
        self.assertEqual(list(after["symbols"]), list(before["symbols"]))
        before["symbols"]["Sky"][1]["circle"][0] = 64.4
        before["symbols"]["Roll"]["layers"][1]["keys"][0]["place"][1]["scale"] = 0.65201
        self.assertEqual(after, before)


class NumberTest(unittest.TestCase):
    def test_rounds_noise_and_writes_whole_numbers_without_a_point(self):
        cases = [
            ("12", "12"), ("-7", "-7"), ("-0", "0"), ("84.0", "84"), ("0.0", "0"), ("-0.000001", "0"),
            ("64.39999999999999", "64.4"), ("16.099999999999998", "16.1"), ("22.999999999999996", "23"),
            ("0.65201", "0.65201"), ("1.3333333333333333", "1.33333"), ("-19.610432853627977", "-19.61043"),
            ("1e3", "1000"), ("2.5E-1", "0.25"), ("12345678901234567890", "12345678901234567890"),
        ]
        for written, canonical in cases:
            with self.subTest(written=written):
                self.assertEqual(rlib_format.format_text('{"n": %s}' % written), '{\n  "n": %s\n}\n' % canonical)

    def test_strings_that_look_like_numbers_stay_as_written(self):
        text = '{\n  "n": ["0.30000000000000004", "#9e3e3e", "caf\\u00e9"]\n}\n'
        self.assertEqual(rlib_format.format_text(text), '{\n  "n": ["0.30000000000000004", "#9e3e3e", "café"]\n}\n')


class CommentTest(unittest.TestCase):
    def test_a_comment_inside_what_becomes_one_line_moves_above_it(self):
        text = """{"symbols": {
  // the sky, behind everything
  "Sky": [
    {"rect": [0, 0,
      // wide as the stage
      1280, 720], "fill": "#7ec8f2"}
    /* more clouds later */
  ]}}
"""
        self.assertEqual(rlib_format.format_text(text), """{
  "symbols": {
    // the sky, behind everything
    "Sky": [
      // wide as the stage
      {"rect": [0, 0, 1280, 720], "fill": "#7ec8f2"}
      /* more clouds later */
    ]
  }
}
""")

    def test_every_comment_survives_in_order(self):
        text = "// top\n{/*a*/\"symbols\" /*b*/: /*c*/ {\"X\": {\"layers\": [[/*d*/{\"frame\": 1}/*e*/]] /*f*/}}/*g*/}\n// end\n"
        out = rlib_format.format_text(text)
        self.assertEqual(re.findall(r"//[^\n]*|/\*.*?\*/", out), ["// top", "/*a*/", "/*b*/", "/*c*/", "/*d*/",
                                                                   "/*e*/", "/*f*/", "/*g*/", "// end"])
        self.assertEqual(rlib_format.format_text(out), out)


class BadInputTest(unittest.TestCase):
    def test_names_where_a_library_cannot_be_read(self):
        cases = [
            ("", "1:1: expected a value"),
            ('{"a": 1,}', "1:9: expected a field name"),
            ('{"a": [1, 2,]}', "1:13: expected a value"),
            ('{"a" 1}', "1:6: expected ':'"),
            ('{"a": 1 "b": 2}', "1:9: expected ',' or '}'"),
            ('{"a": [1 2]}', "1:10: expected ',' or ']'"),
            ('{"a": "open}', "1:7: a string that never ends"),
            ('{"a": "tab\there"}', "1:7: a malformed string"),
            ('{"a": 1}\n/* open', "2:1: a comment that never ends"),
            ('{"a": 1} {"b": 2}', "1:10: text after the library's closing brace"),
            ('{"a": 1e999}', "1:7: a number out of range"),
            ('{"a": NaN}', "1:7: expected a value"),
            ('{"a": 01}', "1:8: expected ',' or '}'"),
            ('{"a": [', "1:8: expected a value"),
        ]
        for text, where in cases:
            with self.subTest(text=text):
                with self.assertRaises(rlib_format.FormatError) as caught:
                    rlib_format.format_text(text, "bad.rlib")
                self.assertEqual(str(caught.exception), "bad.rlib:" + where)


class CommandLineTest(unittest.TestCase):
    def run_tool(self, *args):
        return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)

    def test_check_names_the_files_to_format_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "shell"))
            files = {"good.rlib": CANONICAL, "bad.rlib": MESSY, "shell/part.json": MESSY, "notes.txt": MESSY}
            for name, text in files.items():
                with open(os.path.join(folder, name), "w") as f:
                    f.write(text)
            checked = self.run_tool("--check", folder)
            self.assertEqual(checked.returncode, 1)
            named = sorted(re.findall(r"rlib_format: (\S+) is not in the canonical layout", checked.stdout))
            self.assertEqual(named, [os.path.join(folder, "bad.rlib"), os.path.join(folder, "shell", "part.json")])
            for name, text in files.items():
                with open(os.path.join(folder, name)) as f:
                    self.assertEqual(f.read(), text, name)

            self.assertEqual(self.run_tool(folder).returncode, 0)
            self.assertEqual(self.run_tool("--check", folder).returncode, 0)
            with open(os.path.join(folder, "bad.rlib")) as f:
                self.assertEqual(f.read(), CANONICAL)
            with open(os.path.join(folder, "notes.txt")) as f:
                self.assertEqual(f.read(), MESSY)

    def test_a_broken_or_missing_library_fails_and_is_left_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            broken = os.path.join(folder, "broken.rlib")
            with open(broken, "w") as f:
                f.write('{"symbols": {"A": [1,]}}')
            for args in (["--check", broken], [broken], [os.path.join(folder, "missing.rlib")]):
                with self.subTest(args=args):
                    result = self.run_tool(*args)
                    self.assertEqual(result.returncode, 2)
                    self.assertIn("rlib_format: ", result.stderr)
            with open(broken) as f:
                self.assertEqual(f.read(), '{"symbols": {"A": [1,]}}')


if __name__ == "__main__":
    unittest.main()
