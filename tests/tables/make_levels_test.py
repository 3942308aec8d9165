#!/usr/bin/env python3
"""The level generator: what it makes of a small recipe, and the recipe faults it refuses, naming the line."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "tables" / "make-levels.py"
TABLES = ROOT / "assets" / "Table"

SMALL = """restaurant 1
dishes tea=21 bread=22 berry=23
start 21=1 22=2 23=2
defaults wait=40 tip=2 gems=1 piggy=2
group 1 award=1,100
1.1 -   coins=50%  customers=4 menu=tea,bread first=tea;bread+tea
1.2 key dishes=5   customers=4 menu=tea
group 2 award=2,5
2.1 key thumbs=75% clock=60 customers=4 menu=tea special=leave
"""


EVENT = """restaurant 101
dishes tea=21 bread=22 berry=23
start 21=1 22=2 23=2
group 1 award=1,100
1.1 -   coins=50%  customers=4 menu=tea
2.1 -   coins=50%  customers=4 menu=tea,berry upgrades=21,3 golds=150
"""


HOLIDAY = """restaurant 202
dishes soda=1 burger=2 plate=4
start 1=1 2=1 4=1
defaults boosters=12 reward=41,10;42,40
group 1 award=-1
1.1 -   coins=50%  customers=4 menu=soda,plate upgrades=10,2
2.1 -   dishes=4   customers=4 menu=soda,burger boosters=14 reward=41,12;42,44;2,5
"""


def run(recipe_text, restaurant=1):
    with tempfile.TemporaryDirectory() as out:
        recipe = Path(out) / f"Levels_{restaurant}.txt"
        recipe.write_text(recipe_text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(TOOL), str(recipe), str(TABLES), out],
                              capture_output=True, text=True)
        if done.returncode != 0:
            return None, None, done.stderr
        read = lambda name: json.loads((Path(out) / name).read_text(encoding="utf-8"))
        return read(f"Chapter_{restaurant}.json"), read(f"Mission_{restaurant}.json"), ""


class MakeLevels(unittest.TestCase):
    def test_a_small_recipe(self):
        chapters, missions, error = run(SMALL)
        self.assertEqual(error, "")
        self.assertEqual([(c["ID"], c["Level"], c["Orde"], c["Group"]) for c in chapters],
                         [(1, 1, 1, 1), (2, 1, 2, 1), (3, 2, 1, 2)])
        self.assertEqual([c["NeedKey"] for c in chapters], [1, 1, 1])
        self.assertEqual([c["Award"] for c in chapters], ["-1", "1,100", "2,5"])
        self.assertEqual([c["CanGetkey"] for c in chapters], [-1, 1, 1])
        self.assertEqual([c["Gems"] for c in chapters], [1, 2, 2])  # one more on key orders
        self.assertEqual([(c["ColdDown"], c["Target_2"]) for c in chapters], [(-1, -1), (-1, -1), (60, 3)])
        first = [m for m in missions if (m["id"], m["orde"]) == (1, 1)]
        self.assertEqual([(m["food1"], m["food2"]) for m in first[:2]], [(21, -1), (22, 21)])
        # Half the coins of the order's dishes at a new player's prices, in fives.
        prices = {21: 8, 22: 12}
        most = sum(prices[m[f]] for m in first for f in ("food1", "food2", "food3") if m[f] != -1)
        self.assertEqual(chapters[0]["Target_1_Num"], max(5, int(most * 0.5 / 5) * 5))
        self.assertEqual(chapters[1]["Target_1_Num"], 5)
        self.assertEqual(chapters[2]["Target_1_Num"], 3)  # three of four customers' thumbs
        self.assertEqual(run(SMALL)[1], missions, "the same recipe makes the same rows")

    def test_faults_are_refused_with_their_line(self):
        cases = [
            ("1.2 key dishes=5", "1.3 key dishes=5", "where 1.2 comes next"),
            ("group 2 award=2,5", "group 3 award=2,5", "group 3 follows group 1"),
            ("1.2 key dishes=5", "1.2 -   dishes=5", "the last level of group 1 earns no key"),
            ("menu=tea,bread first", "menu=tea,berry first", "dish 23 is not open yet at level 1"),
            ("customers=4 menu=tea special", "customers=3 menu=tea special", "at least 4 customers"),
            ("special=leave", "special=smile", "no special target 'smile'"),
            ("menu=tea,bread", "menu=tea,bred", "no dish named 'bred'"),
            ("first=tea;bread+tea", "first=tea;bread+tea+tea+bread", "more than 3 dishes"),
            ("clock=60", "clok=60", "no option 'clok'"),
            ("group 2 award=2,5\n2.1", "group 2 award=2,5\n1.3", "level 1 lies in two groups"),
            ("special=leave\n", "special=leave\n" + "".join(f"2.{n} - dishes=1 customers=4 menu=tea\n" for n in (2, 3, 4)),
             "at most 3 orders"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.assertIn(old, SMALL)
                _, _, error = run(SMALL.replace(old, new, 1))
                self.assertIn(message, error)
                self.assertRegex(error, r"Levels_1\.txt")

    def test_an_event_run(self):
        chapters, missions, error = run(EVENT, 101)
        self.assertEqual(error, "")
        self.assertEqual([(c["ID"], c["Level"], c["Orde"], c["NeedKey"], c["CanGetkey"]) for c in chapters],
                         [(1, 1, 1, 0, -1), (2, 2, 1, 0, -1)])
        self.assertEqual([c["Award"] for c in chapters], ["-1", "1,100"])
        self.assertEqual([c["Golds"] for c in chapters], [0, 150])  # the win panel's coins
        # Level 2 plays, and is priced, with the tea its upgrades give: level 3 at 15 coins, not 8.
        second = [m for m in missions if m["id"] == 2]
        teas = sum(1 for m in second for f in ("food1", "food2", "food3") if m[f] == 21)
        berries = sum(1 for m in second for f in ("food1", "food2", "food3") if m[f] == 23)
        self.assertEqual(chapters[1]["Target_1_Num"], max(5, int((teas * 15 + berries * 17) * 0.5 / 5) * 5))
        cases = [
            ("customers=4 menu=tea\n", "customers=4 menu=tea\n1.2 - coins=5 customers=4 menu=tea\n",
             "an event level has one order"),
            ("1.1 -  ", "1.1 key", "event levels earn no keys"),
            ("customers=4 menu=tea\n", "customers=4 menu=berry\n", "dish 23 is not open yet at level 1"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.assertIn(old, EVENT)
                self.assertIn(message, run(EVENT.replace(old, new, 1), 101)[2])

    def test_a_holiday_kitchen(self):
        chapters, missions, error = run(HOLIDAY, 202)
        self.assertEqual(error, "")
        # The holiday map plays a level by its chapter's ID and the level's missions of order 1.
        self.assertEqual([(c["ID"], c["Level"], c["Orde"], c["NeedKey"], c["CanGetkey"]) for c in chapters],
                         [(1, 1, 1, 0, -1), (2, 2, 1, 0, -1)])
        self.assertEqual({(m["id"], m["orde"]) for m in missions}, {(1, 1), (2, 1)})
        self.assertEqual([c["ItemRecommend"] for c in chapters], ["12", "14"])
        self.assertEqual([c["reward_item"] for c in chapters], ["41,10;42,40", "41,12;42,44;2,5"])
        self.assertEqual([c["ShopUpgrade_level"] for c in chapters], ["10,2", "-1"])
        cases = [
            ("start 1=1 2=1", "start 1=2 2=1", "starts every group at level 1"),
            ("menu=soda,burger boosters=14", "menu=soda,burger boosters=11,14", "recommends one booster"),
            ("menu=soda,burger boosters=14", "menu=soda,burger boosters=21", "recommends one booster"),
            ("reward=41,12;42,44;2,5", "reward=41,12;2,5", "holds the tickets 41 and the points 42"),
            ("reward=41,12;42,44;2,5", "reward=41,12;42", "'42' is no prop,count"),
            ("upgrades=10,2", "upgrades=10,9", "no upgrade row of group 10 at level 9"),
            ("customers=4 menu=soda,plate", "customers=4 menu=soda,berry", "no dish named 'berry'"),
            ("1.1 -  ", "1.1 key", "holiday levels earn no keys"),
            ("menu=soda,plate upgrades=10,2\n", "menu=soda,plate upgrades=10,2\n1.2 - coins=5 customers=4 menu=soda\n",
             "a holiday level has one order"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.assertIn(old, HOLIDAY)
                _, _, error = run(HOLIDAY.replace(old, new, 1), 202)
                self.assertIn(message, error)
                self.assertRegex(error, r"Levels_202\.txt")


if __name__ == "__main__":
    unittest.main()
