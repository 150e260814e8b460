#!/usr/bin/env python3
"""Writes tiny/, a synthetic database of a few synsets in the published file format, with
correct byte offsets. Synsets refer to each other by name here; offsets are filled in."""
import os

HEADER = "  1 Synthetic test database for the reader; not real data.  \n  2 \n"

# name: (pos file, type, lex file, words, pointers [(symbol, target name)], gloss)
SYNSETS = {
    "noun": [
        ("entity", "n", 3, ["entity"], [], "that which is perceived or known to exist"),
        ("animal", "n", 5, ["animal", "beast"], [("@", "entity")], "a living organism; it moves of its own accord"),
        ("dog", "n", 5, ["dog", "domestic_dog"], [("@", "animal")], 'a member of the genus Canis; "the dog barked all night"'),
        ("frump", "n", 18, ["frump", "dog"], [("@", "entity")], "a dull unattractive unpleasant girl or woman"),
        ("cat", "n", 5, ["cat", "true_cat"], [("@", "animal")], "a feline mammal"),
        ("three", "n", 23, ["three", "3", "III"], [("@", "entity")], "the cardinal number that is the sum of one and one and one"),
        ("paris", "n", 15, ["Paris", "City_of_Light"], [("@i", "entity")], "the capital of France"),
        ("bowwow", "n", 11, ["bow-wow", "BOW"], [("@", "entity")], "the bark of a dog"),
        ("bowknot", "n", 6, ["bow", "bowknot"], [("@", "entity")], "a knot with two loops"),
        ("vulgarism", "n", 10, ["obscenity", "vulgarism"], [("@", "entity")], "a word considered unmentionable"),
        ("git", "n", 18, ["git"], [("@", "entity"), (";u", "vulgarism")], "a foolish person"),
        ("barkacronym", "n", 10, ["BARK"], [], "an acronym"),
    ],
    "verb": [
        ("bark", "v", 32, ["bark"], [], "make barking sounds; \"the dog barked\"", "01 + 02 00"),
        ("chase", "v", 38, ["chase", "dog"], [], "go after with the intent to catch", "02 + 01 00 + 02 01"),
    ],
    "adj": [
        ("big", "a", 0, ["big(a)", "large"], [], "above average in size"),
        ("small", "a", 0, ["small", "little(a)"], [], "limited in size"),
        ("tiny", "s", 0, ["tiny", "bantam"], [("&", "small")], "very small"),
    ],
    "adv": [
        ("quickly", "r", 2, ["quickly", "rapidly"], [], "with rapid movements"),
    ],
}

# lemma: [synset names in sense order], tagged sense count
INDEX = {
    "noun": {"3": (["three"], 0), "animal": (["animal"], 1), "bark": (["barkacronym"], 0), "beast": (["animal"], 0),
             "bow": (["bowwow", "bowknot"], 1), "bow-wow": (["bowwow"], 0), "cat": (["cat"], 2),
             "city_of_light": (["paris"], 0), "dog": (["dog", "frump"], 5), "frump": (["frump"], 0), "domestic_dog": (["dog"], 0),
             "entity": (["entity"], 1), "iii": (["three"], 0), "paris": (["paris"], 1), "three": (["three"], 1),
             "bowknot": (["bowknot"], 0), "true_cat": (["cat"], 0),
             "git": (["git"], 0), "obscenity": (["vulgarism"], 0), "vulgarism": (["vulgarism"], 0)},
    "verb": {"bark": (["bark"], 1), "chase": (["chase"], 1), "dog": (["chase"], 0)},
    "adj": {"bantam": (["tiny"], 0), "big": (["big"], 3), "large": (["big"], 2), "little": (["small"], 1),
            "small": (["small"], 2), "tiny": (["tiny"], 1)},
    "adv": {"quickly": (["quickly"], 1), "rapidly": (["quickly"], 0)},
}

CODE = {"noun": "n", "verb": "v", "adj": "a", "adv": "r"}

# Tag counts of a few senses, in cntlist.rev's "sense_key sense_number tag_count" form.
CNTLIST = ["animal%1:03:00:: 1 12", "cat%1:05:00:: 1 30", "dog%1:05:00:: 1 40", "dog%1:18:00:: 2 2",
           "frump%1:18:00:: 1 1", "git%1:18:00:: 1 15", "small%3:00:00:: 1 25", "tiny%5:00:00:small:00 1 8"]


def layout(pos):
    """Offsets of every synset line of one data file (lines have a fixed width once offsets are 8 digits)."""
    offsets, position = {}, len(HEADER)
    for entry in SYNSETS[pos]:
        offsets[entry[0]] = position
        position += len(line(pos, entry, {n: 0 for n in all_names()}))
    return offsets


def all_names():
    return [e[0] for entries in SYNSETS.values() for e in entries]


def line(pos, entry, offsets):
    name, kind, lexfile, words, pointers, gloss = entry[:6]
    frames = (" " + entry[6]) if len(entry) > 6 else ""
    fields = [f"{offsets[name]:08d}", f"{lexfile:02d}", kind, f"{len(words):02x}"]
    for w in words:
        fields += [w, "0"]
    fields.append(f"{len(pointers):03d}")
    for symbol, target in pointers:
        target_pos = next(p for p, es in SYNSETS.items() if any(e[0] == target for e in es))
        fields += [symbol, f"{offsets[target]:08d}", CODE[target_pos], "0000"]
    return " ".join(fields) + frames + " | " + gloss + "  \n"


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tiny")
    os.makedirs(here, exist_ok=True)
    offsets = {}
    for pos in SYNSETS:
        offsets.update(layout(pos))
    for pos in SYNSETS:
        with open(os.path.join(here, f"data.{pos}"), "w", newline="\n") as out:
            out.write(HEADER)
            for entry in SYNSETS[pos]:
                out.write(line(pos, entry, offsets))
        with open(os.path.join(here, f"index.{pos}"), "w", newline="\n") as out:
            out.write(HEADER)
            for lemma in sorted(INDEX[pos]):
                names, tagged = INDEX[pos][lemma]
                out.write(f"{lemma} {CODE[pos]} {len(names)} 0 {len(names)} {tagged} "
                          + " ".join(f"{offsets[n]:08d}" for n in names) + "  \n")

    with open(os.path.join(here, "cntlist.rev"), "w", newline="\n") as out:
        out.write("\n".join(sorted(CNTLIST)) + "\n")


if __name__ == "__main__":
    main()
