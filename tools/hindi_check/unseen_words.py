"""Prints a sample of the words of a Hunspell dictionary that no file of the game holds, one a line.

    unseen_words.py DICTIONARY GAME_FOLDER

The sample holds words of every kind of sign that Devanagari sets on, under or beside a letter, spread evenly over
the dictionary, and a share of all words besides.
"""

import re
import sys
from pathlib import Path

CONSONANT = "[\u0915-\u0939\u0958-\u095f]"
KINDS = {
    "anusvara": "\u0902",
    "candrabindu": "\u0901",
    "nukta": "[\u093c\u0958-\u095f]",
    "vowel sign above": "[\u0945\u0947\u0948]",
    "vowel sign below": "[\u0941-\u0944]",
    "reph": f"\u0930\u094d{CONSONANT}",
    "ra below": f"{CONSONANT}\u094d\u0930",
    "half form": f"(?!\u0930){CONSONANT}\u094d(?!\u0930){CONSONANT}",
}
OF_EACH_KIND = 40
OF_ALL = 100
DEVANAGARI_WORD = re.compile("[\u0900-\u097f\u200c\u200d]+")


def spread(words, count):
    """`count` of the words, evenly apart, the first among them."""
    if len(words) < count:
        raise SystemExit(f"unseen_words.py: only {len(words)} words where {count} are wanted")
    return [words[i * len(words) // count] for i in range(count)]


def main(dictionary, game):
    seen = set()
    for file in Path(game).rglob("*"):
        if file.is_file():
            seen.update(DEVANAGARI_WORD.findall(file.read_text(encoding="utf-8", errors="ignore")))
    # The first line counts the words; a slash begins a word's affix classes.
    lines = Path(dictionary).read_text(encoding="utf-8").splitlines()[1:]
    unseen = [word for word in (line.split("/")[0].strip() for line in lines) if word and word not in seen]

    chosen = set(spread(unseen, OF_ALL))
    for kind, pattern in KINDS.items():
        chosen.update(spread([word for word in unseen if re.search(pattern, word)], OF_EACH_KIND))
    for word in unseen:
        if word in chosen:
            print(word)
            chosen.discard(word)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
