#!/usr/bin/env python3
"""Runs check_layers.py over small source trees whose faults are known."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class LayerCheck(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as source:
                    source.write(text)
            return check_layers.violations(check_layers.read_includes(root))

    def test_includes_that_point_down_pass(self):
        self.assertEqual(
            self.problems({
                "export/source/Calls.cpp": '#include "module/preview/Preview.h"\n',
                "module/preview/Preview.h": '#include <vector>\n#include "base/session/SessionLink.h"\n',
                "base/session/SessionLink.h": '#include "base/protocol/Frame.h"\n',
                "base/protocol/Frame.h": '#include "jorm/bytes/Bytes.h"\n#include "missing/Outside.h"\n',
                "base/protocol/posix/Socket.cpp": '#include "../Frame.h"\n',
                "jorm/bytes/Bytes.h": "",
            }), [])

    def test_an_include_up_names_file_line_and_folders(self):
        problems = self.problems({
            "base/protocol/Runner.cpp": '#include "base/protocol/Runner.h"\n\n#include "base/usercontrol/User.h"\n',
            "base/protocol/Runner.h": "",
            "base/usercontrol/User.h": "",
        })
        self.assertEqual(problems, ["src/base/protocol/Runner.cpp:3: base/protocol includes base/usercontrol, "
                                    "which is a layer above it"])

    def test_a_circle_between_folders_of_one_layer_fails(self):
        problems = self.problems({
            "module/alarm/Alarm.cpp": '#include "module/config/vca/Vca.h"\n',
            "module/config/vca/Vca.h": '#include "module/ability/Ability.h"\n',
            "module/ability/Ability.h": '#include "module/alarm/Alarm.h"\n',
            "module/alarm/Alarm.h": "",
            "module/preview/Preview.cpp": '#include "module/alarm/Alarm.h"\n',
        })
        self.assertEqual(len(problems), 3, problems)
        self.assertTrue(all("closing a circle of module/ability, module/alarm, module/config/vca" in problem
                            for problem in problems), problems)

    def test_a_platform_folder_belongs_to_its_parent(self):
        self.assertEqual(
            self.problems({
                "base/sdklog/posix/Folder.cpp": '#include "base/sdklog/Log.h"\n',
                "base/sdklog/Log.h": '#include "base/sdklog/win32/Folder.h"\n',
                "base/sdklog/win32/Folder.h": "",
            }), [])

    def test_a_folder_without_a_layer_fails(self):
        problems = self.problems({
            "base/session/Runner.cpp": '#include "base/newthing/Thing.h"\n',
            "base/newthing/Thing.h": "",
        })
        self.assertEqual(problems, ["src/base/session/Runner.cpp:1: base/newthing has no layer in check_layers.py"])


if __name__ == "__main__":
    unittest.main()
