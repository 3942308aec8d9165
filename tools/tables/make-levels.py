#!/usr/bin/env python3
"""Writes a restaurant's level tables (Table/Chapter_<n>.json, Table/Mission_<n>.json) from its level recipe.

usage: make-levels.py RECIPE TABLE_DIR OUT_DIR

RECIPE is a recipe file (tools/tables/recipes/Levels_<n>.txt); TABLE_DIR holds the hand-made tables, whose dishes
(FoodData) and ingredient prices and unlock levels (ShopUpgradeData) the recipe is checked against and priced
with; the two tables are written into OUT_DIR. A recipe is lines of words, "#" starts a comment:

  restaurant 1                     the restaurant the tables are for
  dishes tea=21 bread=22 ...       short names of its dishes (FoodData ids)
  start 21=1 22=2 ...              ingredient levels of a new player, which price the coin targets
  defaults wait=40 tip=2 ...       options every order has unless it sets them
  group 1 award=1,500;2,20         a level group; its gift box (a reward string, or -1); the orders below are in it
  3.2 key coins=75% customers=7 menu=tea,bread,berry dishes=1-2 ...
                                   an order: level.order, key or -, the main target, then options

The main target is coins=, dishes= or thumbs= with an amount or a share of the most the order's customers can
give: the coins of all their dishes at the start levels, all their dishes, or one thumbs-up each. Options:

  customers=N     customers of the order (Mission rows); a count level ends when they have all left
  clock=S         a timed level of S seconds, whose customers come round again until the clock ends
  menu=a,b,b      the dishes customers choose from; a name given twice is chosen twice as often
  dishes=1-2      how many dishes one customer orders (at most 3)
  first=a;b+c     the first customers, in order (dishes joined by +); the rest are drawn from the menu
  special=burn    a special target: burn (no burnt food), waste (nothing thrown away), leave (nobody walks out)
  gap=5           seconds between two arrivals, varied by a fifth either way
  wait=40 tip=2 gems=1 piggy=2 energy=0 every=1.5 chef=100 boosters=11,12 upgrades=28,3;22,3
                  patience, tip, win gems (one more on key orders), piggy-bank gems, starting chef energy and
                  seconds per energy point, recommended chef, boosters and upgrades (-1 none)
  golds=120       coins the win panel pays on top (event levels; 0 none)
  reward=41,20;42,60
                  the win's extra rewards (`reward_item`, a reward string; holiday levels: the tickets 41 and the
                  points 42, both needed; -1 none)

An event restaurant (101 to 105) is restaurant 1 to 5's kitchen: its dishes are the FoodData rows with that
`chapter_activity`, its upgrade rows those with that `chapter_activity_id`, and a group opens at the event level of
its `unlock_activity_conditions`. Its levels have one order each and earn no keys; the ingredient levels of a
level are the start levels with every `upgrades=` of the levels so far laid over them, as the event kitchen
plays them, and price its coin targets.

A holiday restaurant (202 to 206) is restaurant 2 to 6's kitchen in the same way, through `chapter_holiday`,
`chapter_holiday_id` and `unlock_holiday_conditions`: one order a level, no keys, the levels' `upgrades=` laid over
a start of level 1 in every group (a holiday level plays with nothing of the player's own), one recommended booster
(11 to 14) and a `reward=` holding the tickets and points of a win.

The draws are seeded by the restaurant, level and order, so the tables come out the same on every build. A
group's NeedKey is its number of key orders; its last row carries the award. Any fault in the recipe stops the
build with a message naming the recipe line.
"""
import json
import random
import sys
from pathlib import Path

SPECIALS = {"burn": 1, "waste": 2, "leave": 3}
TARGETS = {"coins": 1, "dishes": 2, "thumbs": 3}
OPTION_NAMES = {"customers", "clock", "menu", "dishes", "first", "special", "gap", "wait", "tip", "gems", "piggy",
                "energy", "every", "chef", "boosters", "upgrades", "golds", "reward"}
BOOSTERS = {"11", "12", "13", "14"}


class RecipeError(Exception):
    pass


def options(words, where):
    found = {}
    for word in words:
        name, sep, value = word.partition("=")
        if not sep or not value:
            raise RecipeError(f"{where}: '{word}' is no name=value")
        if name not in OPTION_NAMES:
            raise RecipeError(f"{where}: no option '{name}'")
        found[name] = value
    return found


def number(text, where, kind=int):
    try:
        return kind(text)
    except ValueError:
        raise RecipeError(f"{where}: '{text}' is not a number") from None


def read_table(table_dir, name):
    path = Path(table_dir) / f"{name}.json"
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"make-levels: {path}: {error}")


class Kitchen:
    """What the hand-made tables say of the restaurant's dishes."""

    def __init__(self, table_dir, restaurant):
        if is_event(restaurant):
            food_key, row_key, self.unlock = "chapter_activity", "chapter_activity_id", "unlock_activity_conditions"
        elif is_holiday(restaurant):
            food_key, row_key, self.unlock = "chapter_holiday", "chapter_holiday_id", "unlock_holiday_conditions"
        else:
            food_key, row_key, self.unlock = "chapter", "chapter_id", "unlock_conditions"
        self.dishes = {r["id"]: r for r in read_table(table_dir, "FoodData") if r[food_key] == restaurant}
        self.upgrades = {(r["group_id"], r["level"]): r for r in read_table(table_dir, "ShopUpgradeData")
                         if r[row_key] == restaurant}

    @staticmethod
    def groups(dish):
        cells = [dish["ingredients_group1"], dish["ingredients_group2"]]
        return [int(g) for cell in cells if cell != "-1" for g in cell.split(",")]

    def price(self, dish_id, start):
        return sum(max(self.row(g, start.get(g, 1))["price"], 0) for g in self.groups(self.dishes[dish_id]))

    def opens_at(self, dish_id, start):
        return max(self.row(g, start.get(g, 1))[self.unlock] for g in self.groups(self.dishes[dish_id]))

    def row(self, group, level):
        if (group, level) not in self.upgrades:
            raise RecipeError(f"no upgrade row of group {group} at level {level}")
        return self.upgrades[(group, level)]


def is_event(restaurant):
    return 100 < restaurant < 200


def is_holiday(restaurant):
    return 200 < restaurant < 300


def runs(restaurant):
    """Event and holiday restaurants: one order a level, no keys, the levels' upgrades laid over the start."""
    return is_event(restaurant) or is_holiday(restaurant)


def laid_over(start, upgrades, where, kitchen):
    """The levels of `start` with an `upgrades=` cell ("group,level;group,level") laid over them."""
    levels = dict(start)
    if upgrades == "-1":
        return levels
    for entry in filter(None, upgrades.split(";")):
        group, sep, level = entry.partition(",")
        if not sep:
            raise RecipeError(f"{where}: '{entry}' is no group,level")
        group, level = number(group, where), number(level, where)
        if (group, level) not in kitchen.upgrades:
            raise RecipeError(f"{where}: no upgrade row of group {group} at level {level}")
        levels[group] = level
    return levels


def holiday_cells(opts, where):
    """A holiday level's one recommended booster and its reward of tickets (41) and points (42)."""
    if opts.get("boosters", "-1") not in BOOSTERS:
        raise RecipeError(f"{where}: a holiday level recommends one booster, 11 to 14")
    reward = opts.get("reward", "-1")
    ids = set()
    for entry in reward.split(";"):
        prop, sep, count = entry.partition(",")
        if not sep or number(count, where) <= 0:
            raise RecipeError(f"{where}: '{entry}' is no prop,count")
        ids.add(number(prop, where))
    if not {41, 42} <= ids:
        raise RecipeError(f"{where}: a holiday level's reward holds the tickets 41 and the points 42")


class Recipe:
    def __init__(self, path):
        self.path = path
        self.restaurant = None
        self.names = {}
        self.start = {}
        self.defaults = {}
        self.groups = []  # [group number, award, [orders]]
        for n, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
            words = raw.split("#", 1)[0].split()
            if words:
                self.line(words, f"{path}:{n}")

    def line(self, words, where):
        head, rest = words[0], words[1:]
        if head == "restaurant":
            self.restaurant = number(rest[0] if len(rest) == 1 else "", where)
        elif head in ("dishes", "start"):
            for word in rest:
                name, sep, value = word.partition("=")
                if not sep:
                    raise RecipeError(f"{where}: '{word}' is no name=value")
                if head == "dishes":
                    self.names[name] = number(value, where)
                else:
                    self.start[number(name, where)] = number(value, where)
        elif head == "defaults":
            self.defaults = options(rest, where)
        elif head == "group":
            if len(rest) != 2 or not rest[1].startswith("award="):
                raise RecipeError(f"{where}: a group is 'group N award=REWARD'")
            self.groups.append([number(rest[0], where), rest[1][len("award="):], []])
        elif "." in head:
            if not self.groups:
                raise RecipeError(f"{where}: an order before the first group")
            level, _, order = head.partition(".")
            if len(rest) < 2 or rest[0] not in ("key", "-"):
                raise RecipeError(f"{where}: an order is 'LEVEL.ORDER key|- TARGET=AMOUNT OPTIONS'")
            target, sep, amount = rest[1].partition("=")
            if target not in TARGETS or not sep:
                raise RecipeError(f"{where}: '{rest[1]}' is no coins=, dishes= or thumbs= target")
            self.groups[-1][2].append({"where": where, "level": number(level, where), "order": number(order, where),
                                       "key": rest[0] == "key", "target": target, "amount": amount,
                                       "options": {**self.defaults, **options(rest[2:], where)}})
        else:
            raise RecipeError(f"{where}: unknown line '{head}'")


def dish_ids(names, text, where, kitchen):
    ids = []
    for name in text.split("+") if "+" in text else [text]:
        if name not in names:
            raise RecipeError(f"{where}: no dish named '{name}'")
        if names[name] not in kitchen.dishes:
            raise RecipeError(f"{where}: dish {names[name]} is not in FoodData")
        ids.append(names[name])
    return ids


def customers_of(recipe, kitchen, order):
    where, opts = order["where"], order["options"]
    count = number(opts.get("customers", ""), where)
    menu = [dish_ids(recipe.names, name, where, kitchen)[0] for name in opts.get("menu", "").split(",") if name]
    if not menu:
        raise RecipeError(f"{where}: no menu")
    low, _, high = opts.get("dishes", "1").partition("-")
    low = number(low, where)
    high = number(high, where) if high else low
    if not 1 <= low <= high <= 3:
        raise RecipeError(f"{where}: a customer orders 1 to 3 dishes")
    first = [dish_ids(recipe.names, c, where, kitchen) for c in opts.get("first", "").split(";") if c]
    if len(first) > count or any(len(c) > 3 for c in first):
        raise RecipeError(f"{where}: more first customers than customers, or more than 3 dishes")
    draw = random.Random(f"{recipe.restaurant}.{order['level']}.{order['order']}")
    people = first + [[draw.choice(menu) for _ in range(draw.randint(low, high))] for _ in range(count - len(first))]
    gap = number(opts.get("gap", "5"), where, float)
    arrivals = [1.0] + [max(1.0, round(gap * draw.uniform(0.8, 1.2) * 2) / 2) for _ in people[1:]]
    return people, arrivals


def target_amount(recipe, kitchen, order, people, levels):
    where, amount = order["where"], order["amount"]
    if not amount.endswith("%"):
        return number(amount, where)
    share = number(amount[:-1], where) / 100
    if order["target"] == "coins":
        most = sum(kitchen.price(d, levels) for person in people for d in person)
        return max(5, int(most * share / 5) * 5)
    most = sum(len(p) for p in people) if order["target"] == "dishes" else len(people)
    return max(1, round(most * share))


def build(recipe, kitchen):
    chapters, missions = [], []
    last_level, last_group = 0, 0
    event = runs(recipe.restaurant)
    holiday = is_holiday(recipe.restaurant)
    kind = "holiday" if holiday else "event"
    if holiday and any(level != 1 for level in recipe.start.values()):
        raise RecipeError(f"{recipe.path}: a holiday kitchen starts every group at level 1")
    levels = dict(recipe.start)
    for group, award, orders in recipe.groups:
        if group != last_group + 1:
            raise RecipeError(f"{recipe.path}: group {group} follows group {last_group}")
        if not orders:
            raise RecipeError(f"{recipe.path}: group {group} has no orders")
        keys = sum(o["key"] for o in orders)
        if event and keys:
            raise RecipeError(f"{recipe.path}: {kind} levels earn no keys")
        last_keys = any(o["key"] for o in orders if o["level"] == orders[-1]["level"])
        if not event and (keys == 0 or not last_keys):
            raise RecipeError(f"{recipe.path}: the last level of group {group} earns no key")
        for i, order in enumerate(orders):
            where, opts = order["where"], order["options"]
            level, orde = order["level"], order["order"]
            expected = (last_level, chapters[-1]["Orde"] + 1) if chapters and chapters[-1]["Level"] == level \
                else (last_level + 1, 1)
            if (level, orde) != expected:
                raise RecipeError(f"{where}: level {level}.{orde} where {expected[0]}.{expected[1]} comes next")
            if orde > 3:
                raise RecipeError(f"{where}: a level has at most 3 orders")
            if event and orde > 1:
                raise RecipeError(f"{where}: {'a holiday' if holiday else 'an event'} level has one order")
            if orde > 1 and chapters[-1]["Group"] != group:
                raise RecipeError(f"{where}: level {level} lies in two groups")
            last_level = level
            people, arrivals = customers_of(recipe, kitchen, order)
            if len(people) < 4:
                raise RecipeError(f"{where}: an order needs at least 4 customers")
            if event:
                levels = laid_over(levels, opts.get("upgrades", "-1"), where, kitchen)
            if holiday:
                holiday_cells(opts, where)
            for person in people:
                for dish in person:
                    if kitchen.opens_at(dish, levels if event else recipe.start) > level:
                        raise RecipeError(f"{where}: dish {dish} is not open yet at level {level}")
            special = opts.get("special", "-1")
            if special != "-1" and special not in SPECIALS:
                raise RecipeError(f"{where}: no special target '{special}'")
            clock = number(opts.get("clock", "-1"), where)
            chapters.append({
                "ID": len(chapters) + 1, "Level": level, "Orde": orde, "CanGetkey": 1 if order["key"] else -1,
                "Group": group, "NeedKey": 0 if event else keys, "Award": award if i == len(orders) - 1 else "-1",
                "Tip": number(opts.get("tip", "0"), where),
                "Gems": number(opts.get("gems", "1"), where) + (1 if order["key"] else 0),
                "PiggyBank_gems": number(opts.get("piggy", "0"), where), "Target_1": TARGETS[order["target"]],
                "Target_1_Num": target_amount(recipe, kitchen, order, people, levels if event else recipe.start),
                "Target_2": SPECIALS.get(special, -1), "ColdDown": clock,
                "WaitTime": number(opts.get("wait", "40"), where), "ItemRecommend": opts.get("boosters", "-1"),
                "ShopUpgrade_level": opts.get("upgrades", "-1"),
                "ChefRecommend": number(opts.get("chef", "100"), where),
                "EnergyInitial": str(number(opts.get("energy", "0"), where)),
                "time_energy": str(number(opts.get("every", "1.5"), where, float)), "random_reward1": "-1",
                "random_reward2": "-1", "Golds": number(opts.get("golds", "0"), where),
                "reward_item": opts.get("reward", "-1")})
            for person, wait in zip(people, arrivals):
                foods = person + [-1] * (3 - len(person))
                missions.append({"id": level, "orde": orde, "interval": f"{wait:g}", "food1": foods[0],
                                 "food2": foods[1], "food3": foods[2], "WaitTime_initial": -1})
        last_group = group
    if not chapters:
        raise RecipeError(f"{recipe.path}: no levels")
    return chapters, missions


def render(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows) + "\n]\n"


def write(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(args):
    if len(args) != 3:
        sys.exit(__doc__)
    recipe_path, table_dir, out_dir = args
    try:
        recipe = Recipe(recipe_path)
        if recipe.restaurant is None:
            raise RecipeError(f"{recipe_path}: no 'restaurant' line")
        chapters, missions = build(recipe, Kitchen(table_dir, recipe.restaurant))
    except (RecipeError, OSError) as error:
        sys.exit(f"make-levels: {error}")
    out = Path(out_dir)
    write(out / f"Chapter_{recipe.restaurant}.json", render(chapters))
    write(out / f"Mission_{recipe.restaurant}.json", render(missions))


if __name__ == "__main__":
    main(sys.argv[1:])
