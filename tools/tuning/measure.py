#!/usr/bin/env python3
"""Measures how hard the restaurants' levels are at both ends of play.

usage: measure.py [--build DIR] [--restaurants 1,2,...] [--levels A-B] [--ends | --last] [--no-idle] [--taps N]
                  [--new-player [--reaction S] [--wrong P]] [--seeds N] [--jobs N] [--upgrades JSON] [--dump FILE]
                  [--keep DIR]

For every order of every level of restaurants 1 to 7 (or, with --ends, each level's first and last order) it
plays the order twice on the headless game (build/playtest), from an empty save with every tutorial seen, no
upgrades bought (or, with --upgrades, the ingredient levels given) and no boosters:
  idle   nobody taps anything: the order should end lost;
  play   the automatic player taps at N taps a second (1 by default): won or lost, and how far the main target got.
         With --new-player it plays as somebody new to the game: at most a tap a second, each tap S seconds (1 by
         default) after the look that chose it, a share P (0.1 by default) of the taps landing on another station,
         machine or plate, and a dish spoilt that way thrown away once it blocks its station (autoplay-new).
Each play writes one script into a temporary folder (or --keep DIR, which keeps them) and runs in parallel. The
levels, orders and groups are read from the recipes (tools/tables/recipes/Levels_<n>.txt) and the tutorial groups
from assets/Table/GuideData.json. It prints a table a restaurant and a summary: which orders of levels 1 to 3 are
won, how many orders of the last group are lost (in most seeds, and seed by seed), and which orders doing nothing
wins (there should be none). --last plays only the last group; --dump writes every play's outcome and progress as
JSON, for working out new shares from the amounts reached.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RECIPES = ROOT / "tools" / "tables" / "recipes"
ORDER_LINE = re.compile(r"^(\d+)\.(\d+)\s+(key|-)\s+(coins|dishes|thumbs)=(\S+)(.*)$")
IDLE_SECONDS = 400  # seconds of idling: every order has ended by then (at most 120 s or 18 customers)
SETTLE_SECONDS = 6  # a broken special target's hint gives way to the continue offer in this time
PROGRESS = "GameUI/Title/GameShop/Gold/Progress"
TUTORIAL = "GameUI/GuideItem"
PANELS = ("GameWinPanel", "BuyPropPanel", "GameLosePanel")


def read_recipe(restaurant):
    """The orders of a restaurant's recipe: (level, order, group, key, target, amount, clock, customers)."""
    orders, group = [], 0
    for raw in (RECIPES / f"Levels_{restaurant}.txt").read_text().splitlines():
        line = raw.split("#", 1)[0].strip()
        if line.startswith("group "):
            group = int(line.split()[1])
            continue
        m = ORDER_LINE.match(line)
        if not m:
            continue
        opts = dict(w.split("=", 1) for w in m.group(6).split() if "=" in w)
        orders.append({"level": int(m.group(1)), "order": int(m.group(2)), "group": group,
                       "key": m.group(3) == "key", "target": m.group(4), "amount": m.group(5),
                       "clock": opts.get("clock"), "customers": opts.get("customers")})
    return orders


def tutorial_groups():
    rows = json.loads((ROOT / "assets" / "Table" / "GuideData.json").read_text())
    return sorted({row["group"] for row in rows})


def script(restaurant, order, mode, player, tutorials, upgrades):
    seen = json.dumps(json.dumps(tutorials, separators=(",", ":")))
    lines = [
        f"# {mode}: restaurant {restaurant}, level {order['level']}, order {order['order']}",
        "set-saved ISAGREEPRIVACYPOLICY True",
        f"set-saved GUIDEACHIEVEMENTS {seen}",
    ]
    if upgrades:
        lines.append(f"set-saved MATERIALVDIC {json.dumps(json.dumps(upgrades, separators=(',', ':')))}")
    lines += [
        "until Start/Btn_Start",
        f"level {restaurant} {order['level']} {order['order']}",
        f"until scene 004-GameShop{restaurant} 20",
        "wait 1",
        f"wait {IDLE_SECONDS}" if mode == "idle" else player,
        f"wait {SETTLE_SECONDS}",
        f"print {PROGRESS}",
        f"print {TUTORIAL}",
    ]
    lines += [f"print {panel}" for panel in PANELS]
    return "\n".join(lines) + "\n"


def run(playtest, path, seed):
    """Plays one script; the outcome (won, lost, tutorial, open or error), the target's progress and a note."""
    done = subprocess.run([str(playtest), "--seed", str(seed), str(path)], capture_output=True, text=True,
                          cwd=path.parent)
    shown, progress, reason = set(), "", ""
    for line in done.stdout.splitlines():
        words = line.split(" ", 2)
        if len(words) >= 2 and words[1] == "shown":
            shown.add(words[0])
            if words[0] == "BuyPropPanel" and len(words) == 3:
                reason = words[2]  # the continue offer's title names the failure
        if len(words) == 3 and words[0] == PROGRESS and words[1] != "absent":
            progress = words[2]
    if done.returncode != 0:
        note = (done.stderr.strip().splitlines() or ["no message"])[-1]
        return "error", progress, note
    if "GameWinPanel" in shown:
        return "won", progress, ""
    if "BuyPropPanel" in shown or "GameLosePanel" in shown:
        return "lost", progress, reason
    if TUTORIAL in shown:
        return "tutorial", progress, "a tutorial step waits for a tap"
    return "open", progress, "the level showed neither a win nor a loss"


def share(progress):
    """The share of the target reached, from the HUD's "reached/target", or None."""
    m = re.match(r"(\d+)/(\d+)$", progress)
    if not m or int(m.group(2)) == 0:
        return None
    return int(m.group(1)) / int(m.group(2))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=str(ROOT / "build"), help="the build folder holding playtest")
    ap.add_argument("--restaurants", default="1,2,3,4,5,6,7")
    ap.add_argument("--levels", help="only these levels, as A-B (such as 1-6)")
    ap.add_argument("--ends", action="store_true", help="only each level's first and last order")
    ap.add_argument("--last", action="store_true", help="only the orders of each restaurant's last group")
    ap.add_argument("--upgrades", help="the ingredient levels to play with, as the save's MATERIALVDIC holds them "
                                       "(a JSON object of group to level, or a file holding one), such as what "
                                       "the campaign prints at its end")
    ap.add_argument("--no-idle", action="store_true", help="skip the idle plays (quicker, while tuning)")
    ap.add_argument("--dump", help="write every play's outcome and progress into this JSON file")
    ap.add_argument("--taps", type=float, default=1.0, help="the automatic player's taps a second")
    ap.add_argument("--new-player", action="store_true", help="play as a new player (see above) in place of --taps")
    ap.add_argument("--reaction", type=float, default=1.0, help="the new player's seconds from a look to its tap")
    ap.add_argument("--wrong", type=float, default=0.1, help="the share of the new player's taps that go wrong")
    ap.add_argument("--seeds", type=int, default=1,
                    help="play every order with the game's seeds 1 to N (the customers' order and looks vary)")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--keep", help="write the scripts here and keep them")
    args = ap.parse_args()

    playtest = Path(args.build) / "playtest"
    if not playtest.is_file():
        sys.exit(f"{playtest} is missing: build the project first")
    restaurants = [int(r) for r in args.restaurants.split(",")]
    seeds = range(1, max(1, args.seeds) + 1)
    tutorials = tutorial_groups()
    if args.new_player:
        player = f"autoplay-new {args.reaction:g} {args.wrong:g}"
        pace = f"a new player ({args.reaction:g} s a tap, {100 * args.wrong:g}% wrong taps)"
    else:
        player = f"autoplay {args.taps:g}"
        pace = f"{args.taps:g} taps a second"
    first_level, last_level = (int(v) for v in (args.levels or "1-999").split("-"))
    upgrades = None
    if args.upgrades:
        text = Path(args.upgrades).read_text() if Path(args.upgrades).is_file() else args.upgrades
        upgrades = json.loads(text)
    work = Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix="measure-"))
    work.mkdir(parents=True, exist_ok=True)

    orders_of = {}
    plan = []  # (restaurant, level, order, mode, seed, script path); doing nothing needs one seed only
    for r in restaurants:
        orders = read_recipe(r)
        if args.ends:
            last = {}
            for o in orders:
                last[o["level"]] = o["order"]
            orders = [o for o in orders if o["order"] in (1, last[o["level"]])]
        if args.last:
            orders = [o for o in orders if o["group"] == max(o["group"] for o in orders)]
        orders = [o for o in orders if first_level <= o["level"] <= last_level]
        orders_of[r] = orders
        for o in orders:
            for mode in ("play",) if args.no_idle else ("idle", "play"):
                path = work / f"{mode}-{r}-{o['level']}-{o['order']}.play"
                path.write_text(script(r, o, mode, player, tutorials, upgrades))
                for seed in seeds if mode == "play" else seeds[:1]:
                    plan.append((r, o["level"], o["order"], mode, seed, path))

    start = time.monotonic()
    results = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(run, playtest, p[-1], p[-2]): p[:-1] for p in plan}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
    seconds = time.monotonic() - start

    summary = []
    for r in restaurants:
        orders = orders_of[r]
        if not orders:
            continue
        last_group = max(o["group"] for o in read_recipe(r))
        print(f"\nRestaurant {r} ({len(orders)} orders; last group {last_group}; {pace}"
              f"{f'; seeds 1 to {len(seeds)}' if len(seeds) > 1 else ''})")
        reached = "reached" if len(seeds) == 1 else "seed 1"  # with several seeds, the share is their mean
        print(f"{'order':>6} {'grp':>3} {'key':>3} {'target':<12} {'limit':<9} {'idle':<8} "
              f"{'play':<8} {reached:<11} {'share':>5}  note")
        early_lost, last_lost, idle_won, idle_other = [], 0, [], []
        seed_lost = [0] * len(seeds)  # the last group's orders lost in each seed
        for o in orders:
            key = (r, o["level"], o["order"])
            idle, _, idle_note = results.get(key + ("idle", 1), ("-", "", ""))
            plays = [results[key + ("play", seed)] for seed in seeds]
            wins = sum(1 for outcome, _, _ in plays if outcome == "won")
            losses = sum(1 for outcome, _, _ in plays if outcome == "lost")
            if len(seeds) == 1:
                play, progress, play_note = plays[0]
            else:
                # Won or lost in most of the seeds; the share is their mean; the notes are told apart by seed.
                play = f"won {wins}/{len(seeds)}"
                progress = plays[0][1]
                play_note = "; ".join(f"seed {seed}: {n}" for seed, (_, _, n) in zip(seeds, plays) if n)
            shares = [v for v in (share(p) for _, p, _ in plays) if v is not None]
            mean = f"{100 * sum(shares) / len(shares):.0f}%" if shares else ""
            name = f"{o['level']}.{o['order']}"
            limit = f"{o['clock']} s" if o["clock"] else f"{o['customers']} cust"
            # An idle order that is lost as it should be needs no note.
            note = "; ".join(n for n in (f"idle: {idle_note}" if idle_note and idle != "lost" else "",
                                          f"play: {play_note}" if play_note else "") if n)
            print(f"{name:>6} {o['group']:>3} {'yes' if o['key'] else '':>3} {o['target'] + '=' + o['amount']:<12} "
                  f"{limit:<9} {idle:<8} {play:<8} {progress:<11} {mean:>5}  {note}")
            if o["level"] <= 3 and 2 * wins <= len(seeds):
                early_lost.append(name)
            if o["group"] == last_group:
                last_lost += 2 * losses > len(seeds)
                for i, (outcome, _, _) in enumerate(plays):
                    seed_lost[i] += outcome == "lost"
            if idle == "won":
                idle_won.append(name)
            elif idle not in ("lost", "-"):
                idle_other.append(f"{name} ({idle})")
        last_count = sum(1 for o in orders if o["group"] == last_group)
        early_count = sum(1 for o in orders if o["level"] <= 3)
        summary.append((r, early_count - len(early_lost), early_count, early_lost, last_lost, last_count,
                        idle_won, idle_other, seed_lost))

    bought = "the ingredient levels given" if upgrades else "no upgrades"
    print(f"\nSummary ({pace}, {bought}, no boosters"
          f"{f'; an order counts as won or lost in most of {len(seeds)} seeds' if len(seeds) > 1 else ''})")
    print(f"{'rest.':>5}  {'levels 1-3 won':<24} {'last group lost':<16} {'idle won':<10} idle neither won nor lost")
    for r, won, early, early_lost, lost, last, idle_won, idle_other, _ in summary:
        early_text = f"{won}/{early}" + (f" (not: {' '.join(early_lost)})" if early_lost else "")
        if not early:
            early_text = "not played"
        print(f"{r:>5}  {early_text:<24} {f'{lost}/{last}':<16} {' '.join(idle_won) or 'none':<10} "
              f"{', '.join(idle_other) or 'none'}")
    if len(seeds) > 1:
        print("\nThe last group's orders lost seed by seed, and all its plays together")
        for r, *_, last, _, _, seed_lost in summary:
            if not last:
                continue
            each = "  ".join(f"seed {s}: {n}/{last}" for s, n in zip(seeds, seed_lost))
            print(f"{r:>5}  {each}  together: {sum(seed_lost)}/{last * len(seeds)} "
                  f"({100 * sum(seed_lost) / (last * len(seeds)):.0f}%)")
    if args.dump:
        rows = [{"restaurant": k[0], "level": k[1], "order": k[2], "mode": k[3], "seed": k[4], "outcome": v[0],
                 "progress": v[1], "note": v[2]} for k, v in sorted(results.items())]
        Path(args.dump).write_text(json.dumps(rows, indent=1) + "\n")
    errors = sum(1 for outcome, _, _ in results.values() if outcome == "error")
    print(f"\n{len(plan)} plays in {seconds:.0f} s with {args.jobs} jobs; {errors} failed to run (see the notes)")
    if args.keep:
        print(f"the scripts are in {work}")
    else:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
