#!/usr/bin/env python3
"""The layering check on a copy of the tree: it passes as the tree is, and fails on a planted upward
include, on a table whose rows loop, and on a folder the table leaves out."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


class PlantedFaults(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-")
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(self.root, "src"),
                        ignore=shutil.ignore_patterns("java"))
        shutil.copy(os.path.join(ROOT, "README.md"), self.root)
        self.readme = os.path.join(self.root, "README.md")

    def tearDown(self):
        shutil.rmtree(self.root)

    def faults(self):
        return check_layers.check(self.root, self.readme)

    def append(self, rel, text):
        with open(os.path.join(self.root, rel), "a", encoding="utf-8") as file:
            file.write(text)

    def test_the_tree_as_it_is_passes(self):
        self.assertEqual(self.faults(), [])

    def test_an_upward_include_is_named_with_its_file_and_line(self):
        cases = [
            ("src/data/DataRecord.cpp", "ui/GameHelper.h", "src/data may not use src/ui"),
            ("src/common/OrvikCommon.h", "data/GameHelperData.h", "src/common may not use src/data"),
            ("src/platform/HostCalls.cpp", "host/DesktopHost.h", "src/platform may not use src/host"),
            ("src/engine/base/Log.cpp", "engine/scene/Node.h", "src/engine/base may not use src/engine/scene"),
        ]
        for rel, header, message in cases:
            with self.subTest(rel=rel):
                with open(os.path.join(self.root, rel), encoding="utf-8") as file:
                    lines = file.read().count("\n")
                self.append(rel, f'#include "{header}"\n')
                faults = self.faults()
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(f"{rel}:{lines + 1}: includes {header}", faults[0])
                self.assertIn(message, faults[0])
                with open(os.path.join(ROOT, rel), encoding="utf-8") as original:
                    with open(os.path.join(self.root, rel), "w", encoding="utf-8") as file:
                        file.write(original.read())

    def test_a_downward_include_and_a_system_header_pass(self):
        self.append("src/ui/PopupKit.cpp", '#include "data/GameHelperData.h"\n#include <SDL2/SDL.h>\n')
        self.assertEqual(self.faults(), [])

    def test_a_row_that_may_use_a_row_above_it_is_a_loop(self):
        with open(self.readme, encoding="utf-8") as file:
            text = file.read()
        row = "| 10 | `src/data/` | the save store, the records, the cloud text | `src/engine/`, `src/platform/`, `src/common/` |"
        self.assertIn(row, text)
        with open(self.readme, "w", encoding="utf-8") as file:
            file.write(text.replace(row, row[:-2] + ", `src/ui/` |"))
        faults = self.faults()
        self.assertIn("layer 10 (src/data) may use src/ui, which is not below it", faults)

    def test_a_folder_the_table_leaves_out_fails(self):
        os.makedirs(os.path.join(self.root, "src", "extra"))
        self.append("src/extra/Thing.cpp", "int thing;\n")
        self.assertIn("src/extra holds code but is in no layer of README.md", self.faults())

    def test_no_table_fails(self):
        with open(self.readme, "w", encoding="utf-8") as file:
            file.write("# nothing here\n")
        self.assertEqual(len(self.faults()), 1)


if __name__ == "__main__":
    unittest.main()
