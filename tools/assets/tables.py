"""CSV sources into the binary table files under Tables/. See docs/tables.md."""

import csv
import math
import re
import struct
from dataclasses import dataclass
from pathlib import Path

from sources import SourceError

# The records are declared once, in the client's own headers.
HEADERS = Path(__file__).resolve().parents[2] / "src" / "tables"
RECORD_HEADERS = ("platform_records.h", "game_records.h")

TEXTS = "c_loc_text"
STRING = "std::string"
NUMBER_FORMATS = {"uint8_t": "<B", "uint16_t": "<H", "uint32_t": "<I", "int32_t": "<i", "float": "<f"}
PLACEHOLDER = re.compile(r"\{\d+\}")

# What columns refer to. An empty cell, or a 0, refers to nothing. A column that is listed in LISTS
# holds several values, written like "[1,2,3]".
ROWS = {
    "reward_res_type": "g_resource_type",
    "reward_item_id": "g_item",
    "c_chat.message": TEXTS,
    "c_chat_type.id": "g_game_type",
    "c_chat_type.datas": "c_chat",
    "c_dwcp_help.title": TEXTS,
    "c_dwcp_help.content": TEXTS,
    "c_dwcp_help.bet_id": "g_dwcp_bet_class",
    "c_dwcp_help.result_id": "g_dwcp_bet_class",
    "g_activity.desc": TEXTS,
    "g_dwcp_bet_class.name": TEXTS,
    "g_emoji_type.desc": TEXTS,
    "g_emoji_type.datas": "g_emoji",
    "g_item.name": TEXTS,
    "g_item.desc": TEXTS,
    "g_player_level.desc": TEXTS,
    "g_poker_card_type.type_name": TEXTS,
    "g_shop.need_res_type": "g_resource_type",
    "g_sign_in.name": TEXTS,
    "g_task.desc": TEXTS,
    "g_task.game_type": "g_game_type",
    "g_tp_card_type.type_name": TEXTS,
}
SPRITES = {
    "c_icon.icon": ["icons/{}"],
    "g_activity.icon": ["activity/{}"],
    "g_dwcp_bet_class.icon": ["dwcp/{}_1", "dwcp/{}_2"],
    "g_emoji.icon": ["emoticons/{}"],
    "g_invite.icon": ["items/{}"],
    "g_item.icon": ["items/{}"],
    "g_order.icon": ["shop/{}"],
    "g_resource_type.icon": ["items/{}"],
    "g_shop.reward_res_icon": ["shop/{}"],
    "g_sign_in.icon": ["items/{}"],
    "g_task.icon": ["task/{}"],
}
LISTS = {
    "c_chat_type.datas": "uint8_t",
    "g_ab_room_type.bet_list": "int32_t",
    "g_emoji.icon": STRING,
    "g_emoji_type.datas": "uint8_t",
    "g_poker_room_type.raise_bet": "float",
}
# Global variables that name rows: the column that holds them, and the table.
SETTING_ROWS = {
    "default_icon": ("valInt", "c_icon"),
    "free_gua_gua_item_id": ("valInt", "g_item"),
    "rummy_card_item_id": ("valInt", "g_item"),
    "friend_room_type_list": ("valString", "g_tp_room_type"),
}


@dataclass
class Row:
    path: Path
    line: int
    values: dict

    def error(self, message):
        return SourceError(self.path, self.line, message)

    def parse(self, column, kind, text):
        if kind == STRING:
            return text
        try:
            number = (float if kind == "float" else int)(text or "0")
            struct.pack(NUMBER_FORMATS[kind], number)
            if math.isfinite(number):
                return number
        except (ValueError, OverflowError, struct.error):
            pass
        raise self.error(f"'{text}' in the column '{column}' is not a number that fits {kind}")

    def list(self, column, kind):
        text = self.values[column]
        pieces = text[1:-1].split(",")
        if not (text.startswith("[") and text.endswith("]") and all(pieces)):
            raise self.error(f"the column '{column}' takes a list like [a,b], not '{text}'")
        return [self.parse(column, kind, piece) for piece in pieces]


def build(root, output, sprite_sets):
    """Writes every table file and gives the text keys."""
    records = _read_records()
    tables = {name: _read_table(_sources(root / "tables", name), columns) for name, columns in records.items()}
    sprites = {f"{set_name}/{name}" for set_name, names in sprite_sets.items() for name in names}

    for row in tables[TEXTS].values():
        _check_text(row)
    for name, rows in tables.items():
        for row in rows.values():
            _check_references(name, row, tables, sprites)
    for row in tables["g_global_var"].values():
        _check_setting(row, tables)

    for name, rows in tables.items():
        output.write(f"Tables/{name}_table", _encode(records[name], rows.values()))
    return set(tables[TEXTS])


def _read_records():
    """Each record's columns, in wire order, with their C++ types."""
    records = {}
    source = "".join((HEADERS / header).read_text(encoding="utf-8") for header in RECORD_HEADERS)
    for name, members, order in re.findall(r"^struct (\w+) : Message<\w+> \{(.*?) io\((.*?)\);", source, re.S | re.M):
        kinds = {column: kind for kind, column in re.findall(r"^ +([\w:]+) (\w+)(?: = 0)?;", members, re.M)}
        records[name] = {column: kinds[column] for column in re.findall(r"m\.(\w+)", order)}
    return records


def _sources(folder, name):
    return sorted(folder.glob("texts/*.csv")) if name == TEXTS else [folder / f"{name}.csv"]


def _read_table(paths, columns):
    """The rows by key, in the order of the sources."""
    rows = {}
    for path in paths:
        for row in _read_rows(path, columns):
            key = row.values[next(iter(columns))]
            if key in rows:
                raise row.error(f"the key '{key}' is already used at {rows[key].path}:{rows[key].line}")
            rows[key] = row
    return rows


def _read_rows(path, columns):
    lines = _read_csv(path)
    line, header = next(lines, (1, []))
    for column in header:
        if column not in columns or header.count(column) > 1:
            raise SourceError(path, line, f"unknown or repeated column '{column}'; there are {', '.join(columns)}")
    key = next(iter(columns))

    for line, cells in lines:
        row = Row(path, line, {})
        if len(cells) != len(header):
            raise row.error(f"{len(cells)} cells for {len(header)} columns (a cell with a comma needs quotes)")
        given = dict(zip(header, cells))
        if not given.get(key):
            raise row.error(f"the row has no '{key}'")
        for column, kind in columns.items():
            row.values[column] = row.parse(column, kind, given.get(column, "").replace("\\n", "\n"))
        yield row


def _read_csv(path):
    """Each row that is neither blank nor a comment, with the line on which it starts."""
    if not path.exists():
        raise SourceError(path, 1, "this table's source is missing")
    with open(path, encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file, strict=True)
        line = 1
        try:
            for cells in reader:
                if cells and not cells[0].startswith("#"):
                    yield line, cells
                line = reader.line_num + 1
        except (csv.Error, UnicodeDecodeError) as error:
            raise SourceError(path, line, str(error)) from None


def _check_text(row):
    key, english, hindi = (row.values[column] for column in ("id", "english", "india1"))
    for language, text in (("English", english), ("Hindi", hindi)):
        if not text.strip():
            raise row.error(f"the text '{key}' lacks {language}")
    if set(PLACEHOLDER.findall(english)) != set(PLACEHOLDER.findall(hindi)):
        raise row.error(f"the text '{key}' has other placeholders in Hindi than in English")


def _check_references(name, row, tables, sprites):
    for column, cell in row.values.items():
        if not cell:
            continue
        where = f"{name}.{column}"
        target = ROWS.get(where) or ROWS.get(column)
        for value in row.list(column, LISTS[where]) if where in LISTS else [cell]:
            if target:
                _need_row(row, tables, target, value)
            for sprite in (pattern.format(value) for pattern in SPRITES.get(where, [])):
                if sprite not in sprites:
                    raise row.error(f"there is no sprite '{sprite}'")


def _check_setting(row, tables):
    if row.values["codeName"] not in SETTING_ROWS:
        return
    column, target = SETTING_ROWS[row.values["codeName"]]
    for key in row.list(column, "uint8_t") if column == "valString" else [row.values[column]]:
        _need_row(row, tables, target, key)


def _need_row(row, tables, target, key):
    if key not in tables[target]:
        raise row.error(f"there is no text '{key}'" if target == TEXTS else f"{target} has no row {key}")


def _encode(columns, rows):
    data = bytearray(_dynamic_size(len(rows)))
    for row in rows:
        for column, kind in columns.items():
            if kind == STRING:
                text = row.values[column].encode()
                data += _dynamic_size(len(text)) + text
            else:
                data += struct.pack(NUMBER_FORMATS[kind], row.values[column])
    return bytes(data)


def _dynamic_size(size):
    """Big-endian, with the number of further bytes in the top two bits."""
    extra = next(extra for extra in range(4) if size < 1 << (6 + 8 * extra))
    return (extra << (6 + 8 * extra) | size).to_bytes(extra + 1, "big")
