"""The table compiler refuses each kind of mistake, with its file and line."""

import shutil
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "assets"))

import tables
from sources import SourceError

TEXT = "id,english,india1\n"
MISTAKES = [
    ("g_rummy_card.csv", "id,num\n1,2\n2,ace\n", 3, "not a number"),
    ("g_rummy_card.csv", "id,num\n1,256\n", 2, "not a number"),
    ("g_rummy_card.csv", "id,num\n1,2\n\n1,3\n", 4, "already used"),
    ("g_rummy_card.csv", "id,rank\n", 1, "column 'rank'"),
    ("g_poker_room_type.csv", 'id,raise_bet\n1,"[0.5,1"\n', 2, "takes a list"),
    ("g_activity.csv", "id,desc\n1,no_such_key\n", 2, "no text 'no_such_key'"),
    ("g_activity.csv", "id,icon\n1,nothing\n", 2, "no sprite 'activity/nothing'"),
    ("g_invite.csv", "id,reward_item_id\n1,99\n", 2, "g_item has no row 99"),
    ("c_chat_type.csv", 'id,datas\n1,"[1,99]"\n', 2, "c_chat has no row 99"),
    ("g_global_var.csv", "id,codeName,valInt\n12,default_icon,99\n", 2, "c_icon has no row 99"),
    ("texts/zz.csv", TEXT + "sign_in_day_1,a,b\n", 2, "already used"),
    ("texts/zz.csv", TEXT + 'zz,"two\nlines",b\nzzz,a,\n', 4, "lacks Hindi"),
    ("texts/zz.csv", TEXT + "zz, ,b\n", 2, "lacks English"),
    ("texts/zz.csv", TEXT + "zz,{0} of {1},{0}\n", 2, "placeholders"),
    ("texts/zz.csv", TEXT + "zz,Yes, please,b\n", 2, "needs quotes"),
]


class Files(dict):
    write = dict.__setitem__


def compile_with(name, content):
    """The files that the project's tables give when one source is replaced."""
    sprite_sets = {}
    for line in (PROJECT / "build/assets/Sprites/index.tsv").read_text(encoding="utf-8").splitlines():
        set_name, sprite = line.split("\t")[:2]
        sprite_sets.setdefault(set_name, []).append(sprite)
    with tempfile.TemporaryDirectory() as root:
        folder = shutil.copytree(PROJECT / "assets" / "tables", Path(root) / "tables")
        (folder / name).write_text(content, encoding="utf-8")
        files = Files()
        tables.build(Path(root), files, sprite_sets)
        return files


class CompilerTest(unittest.TestCase):
    def test_writes_columns_in_wire_order(self):
        files = compile_with("g_global_var.csv", f"valString,valInt,id\n{'x' * 64},-2,403\n")
        self.assertEqual(len(files), 27)
        self.assertEqual(files["Tables/g_global_var_table"], bytes.fromhex("01 9301 00 00 FEFFFFFF 00000000 4040") + b"x" * 64)

    def test_refuses_mistakes(self):
        for name, content, line, complaint in MISTAKES:
            with self.subTest(complaint), self.assertRaisesRegex(SourceError, f"{name}:{line}: .*{complaint}"):
                compile_with(name, content)


if __name__ == "__main__":
    unittest.main()
