#!/usr/bin/env python3
"""Writes de_laender.txt: the country names of ISO 3166-1 in German.

Source: Debian's iso-codes package (the English names in iso_3166-1.json and their German
translations in the iso_3166-1 message catalogue). Short common names are preferred over
formal ones ("Bolivien" rather than "Bolivien, Plurinationaler Staat").
Output: UTF-8, entries separated by CR LF, no line ending after the last entry, sorted the
way a German reader expects (umlauts with their base letters).

    python3 resources/generator/laender.py resources/de_laender.txt
"""
import gettext
import json
import sys

ISO_JSON = "/usr/share/iso-codes/json/iso_3166-1.json"
LOCALE_DIR = "/usr/share/locale"


def german_sort_key(name):
    table = str.maketrans({"Ä": "A", "Ö": "O", "Ü": "U", "ä": "a", "ö": "o", "ü": "u", "ß": "ss",
                           "É": "E", "é": "e", "Å": "A", "å": "a", "Ç": "C", "ç": "c"})
    return name.translate(table).casefold()


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else "de_laender.txt"
    german = gettext.translation("iso_3166-1", localedir=LOCALE_DIR, languages=["de"])
    with open(ISO_JSON, encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    names = set()
    for country in countries:
        english = country.get("common_name") or country["name"]
        names.add(german.gettext(english))
    ordered = sorted(names, key=german_sort_key)
    with open(out_path, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(ordered))
    print(f"{len(ordered)} names written to {out_path}")


if __name__ == "__main__":
    main()
