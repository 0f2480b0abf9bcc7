#!/usr/bin/env python3
"""Checks the authored content under assets/ against what the game relies on.

Run: python3 tools/check_content.py [--verbose]
Prints every failed rule and exits with status 1 if any failed; --verbose
also prints the catalogue's figures.
"""

import hashlib
import json
import math
import os
import re
import sys
import wave
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import odds  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
DATA = os.path.join(ASSETS, "data")

RARITY_NAMES = ["Common", "Uncommon", "Rare", "Mythically", "Legendary", "Ancient", "ExceedinglyRare", "Immortal"]
ANCIENT, EXCEEDINGLY_RARE, IMMORTAL, RARE, MYTHICALLY, LEGENDARY = 5, 6, 7, 2, 3, 4

REQUIRED_CASES = ["Broken Fang", "Winter Offensive", "Chroma", "Breakout", "Prisma", "Arsenal", "Arsenal 2",
                  "Arsenal 3", "Operation Bravo", "Ancient", "Control", "Havoc", "Overpass", "Rising Sun",
                  "St. Marc", "Gods and Monsters", "Cobblestone"]

LEVEL_KINDS = ["FirstLevel", "SecondLevel", "ThirdLevel", "FourthLevel", "FifthLevel", "SixthLevel",
               "SeventhLevel", "EighthLevel", "NinthLevel", "TenthLevel", "EleventhLevel", "TwelfthLevel",
               "ThirteenthLevel", "FourteenthLevel", "LastLevel"]

# What each level's hooks count: quest 1 case names, quest 2 (case names or "free"/"paid", rarity),
# quest 3 ("roulette", "crash", "casino" for either, or ("contract", result rarity)).
HOOKS = [
    (["Broken Fang"], (["Broken Fang"], RARE), "roulette"),
    (["Winter Offensive"], (["Winter Offensive"], RARE), "roulette"),
    (["Chroma"], (["Chroma"], RARE), "roulette"),
    (["Breakout"], (["Breakout"], MYTHICALLY), ("contract", MYTHICALLY)),
    (["Prisma"], (["Prisma"], MYTHICALLY), ("contract", MYTHICALLY)),
    (["Arsenal", "Arsenal 2", "Arsenal 3"], (["Arsenal", "Arsenal 2", "Arsenal 3"], MYTHICALLY), ("contract", LEGENDARY)),
    (["Operation Bravo"], (["Operation Bravo"], LEGENDARY), "crash"),
    (["Ancient"], (["Ancient"], LEGENDARY), "crash"),
    (["Control"], (["Control"], LEGENDARY), "crash"),
    (["Havoc"], (["Havoc"], LEGENDARY), ("contract", ANCIENT)),
    (["Overpass"], ("free", ANCIENT), ("contract", ANCIENT)),
    (["Rising Sun"], ("free", ANCIENT), ("contract", ANCIENT)),
    (["St. Marc"], ("paid", ANCIENT), "casino"),
    (["Gods and Monsters"], ("free", EXCEEDINGLY_RARE), "casino"),
    (["Cobblestone"], ("free", EXCEEDINGLY_RARE), "casino"),
]

RARITY_WORDS = {RARE: "Rare", MYTHICALLY: "Mythically", LEGENDARY: "Legendary", ANCIENT: "Ancient",
                EXCEEDINGLY_RARE: "Exceedingly Rare"}

ALLOWED_SVG = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line",
               "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"class", "style", "href", "filter", "clip-path", "mask"}

# Upgrader: a base is priced above 0.5 and below 300; its targets fall in three bands.
UPGRADER_BANDS = [(60, 45, False), (45, 25, False), (25, 3, True)]  # (low divisor, high divisor, inclusive top)
GRADE_SHARES = [0.5 / 0.999, 0.1 / 0.999, 0.2 / 0.999, 0.13 / 0.999, 0.069 / 0.999]  # BattleScarred..FactoryNew
STATTRAK_SHARE = 200.0 / 1000.0
MAX_EMPTY_BAND_CHANCE = 0.03
# What a paid opening returns per unit of money on average, by the odds panel's own reckoning.
PAYBACK_RANGE = (0.80, 0.95)
# A new player's first hour as the authored content decides it: the starting balance, some free openings,
# the opening achievement's levels they reach, the link rewards and the first rank's skin (all sold) grow
# the balance by a part of itself, not by multiples.
START_MONEY = 100
FIRST_HOUR_FREE_OPENINGS = 30
FIRST_HOUR_LIMIT = 1.6
# The day's market draws by fixed rules, not by the catalogue: money offers not paid for a link are whole
# amounts from 50 to 99; skin offers of block 0 come from the first 20 skins (in catalogue order) with a
# mid price of 75 to 125, those of block 1 from the first 10 of 100 to 150.
MARKET_MONEY = (50, 99)
MARKET_WINDOWS = [(75, 125, 20), (100, 150, 10)]


class Checker:
    def __init__(self):
        self.failures = []
        self.notes = []

    def fail(self, msg):
        self.failures.append(msg)

    def expect(self, cond, msg):
        if not cond:
            self.fail(msg)
        return cond


def sha256_hex(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def load_folder(chk, folder):
    path = os.path.join(DATA, folder)
    out = []
    if not os.path.isdir(path):
        return out
    for name in sorted(os.listdir(path), key=lambda n: n.encode("utf-8")):
        if not name.endswith(".json"):
            continue
        full = os.path.join(path, name)
        try:
            with open(full, encoding="utf-8") as f:
                out.append((name, json.load(f)))
        except (OSError, ValueError) as e:
            chk.fail(f"{folder}/{name}: cannot be read: {e}")
    return out


def asset_exists(ref):
    return isinstance(ref, str) and ref != "" and os.path.isfile(os.path.join(ASSETS, ref))


def mid(w):
    p = w["PriceInterval"]
    return (p["MinPrice"] + p["MaxPrice"]) * 0.5


def instance_probability(w, lo, hi, inclusive_top):
    """Chance that a random instance of skin w is priced in [lo, hi) (or [lo, hi])."""
    mn = w["PriceInterval"]["MinPrice"]
    mx = w["PriceInterval"]["MaxPrice"]
    step = (mx - mn) / 5.0
    total = 0.0
    for q, share in enumerate(GRADE_SHARES):
        a = mn + step * q
        b = mn + step * (q + 1)
        for factor, st in ((1.0, 1.0 - STATTRAK_SHARE), (1.3, STATTRAK_SHARE)):
            fa, fb = a * factor, b * factor
            if fb - fa < 1e-9:
                inside = lo <= fa < hi or (inclusive_top and fa == hi)
                frac = 1.0 if inside else 0.0
            else:
                frac = max(0.0, min(fb, hi) - max(fa, lo)) / (fb - fa)
            total += share * st * frac
    return total


def check_cases(chk, verbose):
    folders = {f: load_folder(chk, f) for f in ("Cases", "NewCases", "SpecialCases")}
    all_cases = []  # (folder, file, case, prefix)
    for folder in ("Cases", "NewCases", "SpecialCases"):
        for pos, (name, case) in enumerate(folders[folder]):
            if folder == "Cases":
                chk.expect(re.match(r"^\d\d_", name) is not None, f"Cases/{name}: name must start with a two-digit prefix")
                prefix = str(pos)
            else:
                prefix = str(case.get("Id"))
            all_cases.append((folder, name, case, prefix))

    openable = [c for c in all_cases if c[0] in ("Cases", "NewCases")]
    chk.expect(len(openable) >= 20, f"only {len(openable)} cases in Cases and NewCases (need 20)")
    names = [c[2].get("CaseName") for c in openable]
    for n in REQUIRED_CASES:
        chk.expect(names.count(n) == 1, f'need exactly one case named "{n}" (found {names.count(n)})')
    special = folders["SpecialCases"]
    chk.expect(len(special) >= 1 and special[0][1].get("CaseName") == "Tollbrook",
               'the first case of SpecialCases must be "Tollbrook"')

    collections = [c[2].get("CollectionName") for c in all_cases]
    for n in set(collections):
        chk.expect(collections.count(n) == 1, f'CollectionName "{n}" used by {collections.count(n)} cases')
    other_ids = [c[2].get("Id") for c in all_cases if c[0] != "Cases"]
    for i in set(other_ids):
        chk.expect(other_ids.count(i) == 1, f"case Id {i} used twice in NewCases/SpecialCases")

    all_weapons = []
    ids = {}
    sprites = {}
    pairs = set()
    immortal_cases = 0
    free_with = set()
    paid_with = set()
    prices = []
    returns = []
    for folder, name, case, prefix in all_cases:
        where = f"{folder}/{name}"
        for key, kind in (("CollectionName", str), ("CollectionIcon", str), ("CaseName", str),
                          ("CasePrice", (int, float)), ("CaseSprite", str), ("Id", int), ("Weapons", list)):
            chk.expect(isinstance(case.get(key), kind), f"{where}: {key} missing or of the wrong type")
        if not isinstance(case.get("Weapons"), list) or not case["Weapons"]:
            chk.fail(f"{where}: no skins")
            continue
        chk.expect(asset_exists(case.get("CaseSprite")), f"{where}: CaseSprite {case.get('CaseSprite')} missing")
        chk.expect(asset_exists(case.get("CollectionIcon")), f"{where}: CollectionIcon {case.get('CollectionIcon')} missing")
        price = case.get("CasePrice", 0)
        if folder != "SpecialCases":
            prices.append(price)
        rarities = []
        for w in case["Weapons"]:
            wid = f"{where}: {w.get('WeaponName')} | {w.get('SkinName')}"
            ok = all(isinstance(w.get(k), t) for k, t in (("WeaponName", str), ("SkinName", str),
                                                          ("SkinSprite", str), ("Rarity", int),
                                                          ("PriceInterval", dict)))
            if not chk.expect(ok, f"{wid}: a field is missing or of the wrong type"):
                continue
            chk.expect(0 <= w["Rarity"] <= 7, f"{wid}: rarity {w['Rarity']} out of range")
            chk.expect(w["WeaponName"] and w["SkinName"], f"{wid}: empty name")
            chk.expect(asset_exists(w["SkinSprite"]), f"{wid}: picture {w['SkinSprite']} missing")
            p = w["PriceInterval"]
            chk.expect(isinstance(p.get("MinPrice"), (int, float)) and isinstance(p.get("MaxPrice"), (int, float))
                       and 0 < p["MinPrice"] <= p["MaxPrice"], f"{wid}: bad price range {p}")
            pair = (w["WeaponName"], w["SkinName"])
            chk.expect(pair not in pairs, f"{wid}: weapon and skin name used twice")
            pairs.add(pair)
            sid = sha256_hex(prefix + w["WeaponName"] + w["SkinName"])
            chk.expect(sid not in ids, f"{wid}: identity collides with {ids.get(sid)}")
            ids[sid] = wid
            chk.expect(w["SkinSprite"] not in sprites, f"{wid}: picture shared with {sprites.get(w['SkinSprite'])}")
            sprites[w["SkinSprite"]] = wid
            rarities.append(w["Rarity"])
            all_weapons.append((folder, case, w))
        if not rarities:
            continue
        lo, hi = min(rarities), max(rarities)
        for r in range(lo, hi + 1):
            chk.expect(r in rarities, f"{where}: no {RARITY_NAMES[r]} skin between its lowest and highest rarity")
        chk.expect(hi >= ANCIENT, f"{where}: highest rarity {RARITY_NAMES[hi]} is below Ancient")
        chk.expect(hi - lo <= 5, f"{where}: spans {hi - lo + 1} rarities (at most six)")
        first = case["Weapons"][0]["Rarity"]
        chk.expect(first == lo, f"{where}: first skin is not of the lowest rarity")
        for t in (odds.NORMAL_THRESHOLD,) + odds.HIGH_THRESHOLDS:
            shares = odds.roll_shares(lo, hi, t)
            for r, n in shares.items():
                chk.expect(n > 0, f"{where}: {RARITY_NAMES[r]} gets no roll at threshold {t}")
        if hi == IMMORTAL:
            immortal_cases += 1
        if price > 0:
            skins = [(w["Rarity"], w["PriceInterval"]["MinPrice"], w["PriceInterval"]["MaxPrice"])
                     for w in case["Weapons"]]
            back = odds.expected_drop_price(skins) / price
            returns.append((case["CaseName"], back))
            chk.expect(PAYBACK_RANGE[0] <= back <= PAYBACK_RANGE[1],
                       f'{where}: "{case["CaseName"]}" returns {back:.3f} $ per 1 $ '
                       f"(between {PAYBACK_RANGE[0]:.2f} and {PAYBACK_RANGE[1]:.2f})")
        shares = odds.roll_shares(lo, hi, odds.NORMAL_THRESHOLD)
        for r in (ANCIENT, EXCEEDINGLY_RARE):
            if shares.get(r, 0) > 0:
                (free_with if price <= 0 else paid_with).add(r)
        # Prices rise with rarity inside the case.
        by_r = {}
        for w in case["Weapons"]:
            by_r.setdefault(w["Rarity"], []).append(w["PriceInterval"])
        for r in sorted(by_r):
            for s in sorted(by_r):
                if s <= r:
                    continue
                chk.expect(min(p["MinPrice"] for p in by_r[s]) > max(p["MinPrice"] for p in by_r[r]) and
                           min(p["MaxPrice"] for p in by_r[s]) > max(p["MaxPrice"] for p in by_r[r]),
                           f"{where}: {RARITY_NAMES[s]} prices do not rise above {RARITY_NAMES[r]}")

    chk.expect(any(p <= 0 for p in prices), "no free case")
    paid = [p for p in prices if p > 0]
    chk.expect(paid and min(paid) <= 1.0 and max(paid) >= 20, f"paid case prices {paid} do not span about 0.5 to 25")
    chk.expect(ANCIENT in free_with and EXCEEDINGLY_RARE in free_with, "free cases must be able to drop Ancient and ExceedinglyRare")
    chk.expect(ANCIENT in paid_with, "paid cases must be able to drop Ancient")
    chk.expect(immortal_cases >= 2, f"only {immortal_cases} cases with Immortal skins")
    chk.expect(len(all_weapons) >= 250, f"only {len(all_weapons)} skins (need 250)")

    weapons = [w for _, _, w in all_weapons]
    # Prices rise with rarity across the catalogue as well.
    per_r = {}
    for w in weapons:
        per_r.setdefault(w["Rarity"], []).append(w)
    rs = sorted(per_r)
    for a, b in zip(rs, rs[1:]):
        lo_a = min(w["PriceInterval"]["MinPrice"] for w in per_r[a])
        lo_b = min(w["PriceInterval"]["MinPrice"] for w in per_r[b])
        hi_a = max(w["PriceInterval"]["MaxPrice"] for w in per_r[a])
        hi_b = max(w["PriceInterval"]["MaxPrice"] for w in per_r[b])
        med_a = sorted(mid(w) for w in per_r[a])[len(per_r[a]) // 2]
        med_b = sorted(mid(w) for w in per_r[b])[len(per_r[b]) // 2]
        chk.expect(lo_b > lo_a and hi_b > hi_a and med_b > med_a,
                   f"catalogue prices of {RARITY_NAMES[b]} do not rise above {RARITY_NAMES[a]}")

    # Market windows, walked in catalogue order as the market does.
    windows = [[w for w in weapons if lo <= mid(w) <= hi] for lo, hi, _ in MARKET_WINDOWS]
    for (lo, hi, n), inside in zip(MARKET_WINDOWS, windows):
        chk.expect(len(inside) >= n, f"only {len(inside)} skins with a mid price of {lo} to {hi} (need {n})")

    # Contract: ten skins of a tradeable rarity from any one collection have a result.
    for folder, name, case, _ in all_cases:
        rar = {w["Rarity"] for w in case["Weapons"]}
        for r in rar:
            if r < ANCIENT:
                chk.expect(r + 1 in rar, f"{folder}/{name}: ten {RARITY_NAMES[r]} skins have no contract result")

    # Upgrader bands for bases from 0.5 to 300.
    worst = [(1.0, None)] * 3
    steps = 400
    for i in range(steps + 1):
        base = math.exp(math.log(0.51) + (math.log(299.99) - math.log(0.51)) * i / steps)
        a = base * 100.0
        for k, (d_lo, d_hi, incl) in enumerate(UPGRADER_BANDS):
            lo, hi = a / d_lo, a / d_hi
            p_empty = 1.0
            for w in weapons:
                p_empty *= 1.0 - instance_probability(w, lo, hi, incl)
            if worst[k][1] is None or p_empty > worst[k][0]:
                worst[k] = (p_empty, base)
            chk.expect(p_empty <= MAX_EMPTY_BAND_CHANCE,
                       f"upgrader band {k + 1} for a base of {base:.2f} is empty {p_empty * 100:.1f}% of the time")
    chk.notes.append("upgrader: worst chance of an empty band " +
                     ", ".join(f"band {k + 1} {p * 100:.3f}% at base {b:.2f}" for k, (p, b) in enumerate(worst)))

    if verbose:
        chk.notes.append(f"cases: {len(openable)} openable + {len(special)} special, skins: {len(weapons)}")
        for folder, name, case, _ in all_cases:
            rar = [w["Rarity"] for w in case["Weapons"]]
            chk.notes.append(f"  {folder}/{name}: {case['CaseName']!r} price {case['CasePrice']} "
                             f"rarities {min(rar)}..{max(rar)} skins {len(rar)}")
        for r in rs:
            ws = per_r[r]
            chk.notes.append(f"  {RARITY_NAMES[r]}: {len(ws)} skins, prices "
                             f"{min(w['PriceInterval']['MinPrice'] for w in ws)} to "
                             f"{max(w['PriceInterval']['MaxPrice'] for w in ws)}")
        chk.notes.append("  return per 1 $ of the paid cases: " +
                         ", ".join(f"{n} {b:.3f}" for n, b in returns))
        chk.notes.append("  market windows: " + ", ".join(f"{len(inside)} skins at {lo}-{hi}"
                                                       for (lo, hi, _), inside in zip(MARKET_WINDOWS, windows)))
    return all_cases, weapons, ids, sprites


def instance_value(w):
    p = w["PriceInterval"]
    return odds.expected_instance_price(p["MinPrice"], p["MaxPrice"])


def drop_value(case):
    return odds.expected_drop_price([(w["Rarity"], w["PriceInterval"]["MinPrice"], w["PriceInterval"]["MaxPrice"])
                                     for w in case["Weapons"]])


def reward_skin_value(w):
    """A rank or operation reward skin is Factory New and StatTrak: the mean of the top fifth of the range, times 1.3."""
    p = w["PriceInterval"]
    return (p["MinPrice"] + (p["MaxPrice"] - p["MinPrice"]) * 0.9) * 1.3


def check_first_hour(chk, cfg, weapons, all_cases, verbose):
    """A new player's first hour stays modest by what the content authors; the market's part is shown beside."""
    if not cfg:
        return
    blocks = {b.get("Id"): b for _, b in load_folder(chk, "Market")}
    links = load_folder(chk, "Links")
    link_list = links[0][1].get("Links", []) if links else []
    # A new save sets every link's reward to MarketLinkReward; a slot beyond the list pays nothing.
    link_slots = [o for b in blocks.values() for o in b.get("Offers", [])
                  if o.get("ClaimType") == 3 and isinstance(o.get("Id"), int) and 0 <= o["Id"] < len(link_list)]
    links_value = cfg.get("MarketLinkReward", 0) * len(link_slots)
    free_cases = [c for f, _, c, _ in all_cases if f != "SpecialCases" and c["CasePrice"] <= 0]
    per_free = sum(drop_value(c) for c in free_cases) / max(1, len(free_cases))
    achievements = [a for _, a in load_folder(chk, "Achievements")]
    thanks = 0.0
    for a in achievements:
        if a.get("Kind") == "OpenedCasesAchievement":
            for target, amount in zip(a.get("LevelsTargets", []), a.get("RewardsAmounts", [])):
                thanks += amount if target <= FIRST_HOUR_FREE_OPENINGS else 0
    by_sprite = {w["SkinSprite"]: w for w in weapons}
    rank_skin = 0.0
    for a in achievements:
        if a.get("Kind") == "ToGlobalAchievement" and a.get("RewardsSkins"):
            first = by_sprite.get(a["RewardsSkins"][0])
            chk.expect(first is not None, f"the first rank reward {a['RewardsSkins'][0]} is no catalogue skin")
            rank_skin = reward_skin_value(first) if first else 0.0
    balance = START_MONEY + FIRST_HOUR_FREE_OPENINGS * per_free + thanks + links_value + rank_skin
    chk.expect(balance <= FIRST_HOUR_LIMIT * START_MONEY,
               f"a new player's {FIRST_HOUR_FREE_OPENINGS} free openings and authored first-hour rewards make "
               f"{balance:.2f} $ of {START_MONEY} $ (at most {FIRST_HOUR_LIMIT:.2f} times)")
    chk.notes.append(f"first hour: {START_MONEY} $ + {FIRST_HOUR_FREE_OPENINGS} free openings at {per_free:.3f} $ "
                     f"+ openings achievement {thanks:.2f} $ + links {links_value:.2f} $ "
                     f"+ first rank skin {rank_skin:.2f} $ = {balance:.2f} $")

    # Day one's market under its fixed rules: every daily offer claimed and sold.
    pool = [w for w in weapons if MARKET_WINDOWS[0][0] <= mid(w) <= MARKET_WINDOWS[0][1]][:MARKET_WINDOWS[0][2]]
    gift = sum(instance_value(w) for w in pool) / len(pool) if pool else 0.0
    market = 0.0
    for slot in blocks.get(0, {}).get("Offers", []):
        market += (MARKET_MONEY[0] + MARKET_MONEY[1]) / 2.0 if slot.get("RewardType") == 0 else gift
    chk.notes.append(f"day one's market adds {market:.2f} $ (money offers {MARKET_MONEY[0]} to {MARKET_MONEY[1]} $, "
                     f"a gift skin {gift:.2f} $ on average): {balance + market:.2f} $ with it")
    if verbose:
        for c in free_cases:
            chk.notes.append(f"  free case {c['CaseName']}: {drop_value(c):.3f} $ a drop")
        levels = sorted((lv for _, lv in load_folder(chk, "Battlepass")), key=lambda lv: lv.get("Id", 0))
        rewards = [f"{lv['Id'] + 1}: {reward_skin_value(by_sprite[lv['Reward']]):.2f}"
                   for lv in levels if lv.get("Reward") in by_sprite]
        chk.notes.append("  operation rewards by level ($): " + ", ".join(rewards))


def check_config(chk, all_cases, ids, sprites):
    try:
        with open(os.path.join(DATA, "Config.json"), encoding="utf-8") as f:
            cfg = json.load(f)
    except (OSError, ValueError) as e:
        chk.fail(f"Config.json: {e}")
        return None
    others = [n for n in os.listdir(DATA) if n.endswith(".json") and n != "Config.json"]
    chk.expect(not others, f"only Config.json belongs directly in data/ (found {others})")
    howl = cfg.get("Howl", {})
    chk.expect(howl.get("CollectionName") in {c[2]["CollectionName"] for c in all_cases},
               "Howl's CollectionName is not that of a case")
    hid = sha256_hex(howl.get("WeaponName", "") + howl.get("SkinName", ""))
    chk.expect(hid not in ids, "Howl's identity is already a case skin's")
    chk.expect(howl.get("SkinSprite") not in sprites, "Howl's picture is already a case skin's")
    chk.expect(asset_exists(howl.get("SkinSprite")), "Howl's picture is missing")
    chk.expect(isinstance(howl.get("Rarity"), int) and howl["Rarity"] >= ANCIENT, "Howl must not be tradeable")
    p = howl.get("PriceInterval", {})
    chk.expect(0 < p.get("MinPrice", 0) <= p.get("MaxPrice", 0), "Howl's price range is wrong")

    def images(key, count=None, at_least=None):
        v = cfg.get(key)
        if not chk.expect(isinstance(v, list), f"Config.{key} missing"):
            return
        if count is not None:
            chk.expect(len(v) == count, f"Config.{key} has {len(v)} entries (need {count})")
        if at_least is not None:
            chk.expect(len(v) >= at_least, f"Config.{key} has {len(v)} entries (need at least {at_least})")
        for ref in v:
            chk.expect(asset_exists(ref), f"Config.{key}: {ref} missing")

    images("RarityIcons", 8)
    images("RankIcons", 19)
    images("Glows", 8)
    images("Avatars", at_least=8)
    images("Backgrounds", at_least=4)
    images("RaritySounds", 8)
    images("MusicList", at_least=2)
    for key in ("DefaultAvatar", "AchieveNotification", "BattlepassNotification", "SettingsOff", "SettingsOn",
                "LostSound", "WonSound", "NotificationSound", "RankUpSound", "AlertSound", "InspectWeapon",
                "CaseDrop", "SympleClick", "MoneySound", "ScrollingSound"):
        chk.expect(asset_exists(cfg.get(key)), f"Config.{key}: {cfg.get(key)} missing")
    names = cfg.get("RankNames", [])
    chk.expect(len(names) == 19 and all(isinstance(n, str) and n for n in names), "Config.RankNames needs 19 names")
    chk.expect(len(set(names)) == len(names), "Config.RankNames repeats a name")
    exp = cfg.get("RanksMaxExp", [])
    chk.expect(len(exp) == 19, "Config.RanksMaxExp needs 19 entries")
    chk.expect(all(b > a for a, b in zip(exp, exp[1:])), "Config.RanksMaxExp must rise strictly")
    if len(exp) == 19:
        per_hour = 3600 / 12 * 29.5
        chk.expect(0.6 <= exp[7] / per_hour <= 1.5, f"rank 7 takes {exp[7] / per_hour:.2f} hours of openings (about 1)")
        chk.expect(20 <= exp[18] / per_hour <= 80, f"rank 18 takes {exp[18] / per_hour:.1f} hours of openings (weeks of play)")
    clips = {os.path.splitext(os.path.basename(cfg.get(k, "")))[0]
             for k in ("LostSound", "WonSound", "NotificationSound", "RankUpSound", "AlertSound", "InspectWeapon",
                       "CaseDrop", "SympleClick", "MoneySound", "ScrollingSound")}
    for u in cfg.get("UniversalButtons", []):
        chk.expect(u in clips, f"Config.UniversalButtons names {u!r}, which is no clip of the configuration")
    tick = os.path.splitext(os.path.basename(cfg.get("ScrollingSound", "")))[0]
    chk.expect(tick in cfg.get("UniversalButtons", []), "the strip tick must be allowed to repeat")
    chk.expect(isinstance(cfg.get("MarketLinkReward"), (int, float)) and cfg["MarketLinkReward"] > 0,
               "Config.MarketLinkReward must be positive")
    return cfg


def check_battlepass(chk, all_cases, sprites):
    levels = [lv for _, lv in load_folder(chk, "Battlepass")]
    chk.expect(sorted(lv.get("Id") for lv in levels) == list(range(15)), "battlepass levels need the Ids 0 to 14, once each")
    by_name = {c[2]["CaseName"]: c[2] for c in all_cases}
    for lv in levels:
        i = lv.get("Id")
        if not isinstance(i, int) or not 0 <= i < 15:
            continue
        where = f"battlepass level {i + 1}"
        chk.expect(lv.get("Kind") == LEVEL_KINDS[i], f"{where}: Kind must be {LEVEL_KINDS[i]}")
        for q in ("First", "Second", "Third"):
            chk.expect(isinstance(lv.get(q + "Title"), str) and lv[q + "Title"], f"{where}: {q}Title missing")
            chk.expect(isinstance(lv.get(q + "Description"), str) and lv[q + "Description"], f"{where}: {q}Description missing")
            t = lv.get(q + "Target")
            chk.expect(isinstance(t, (int, float)) and t > 0, f"{where}: {q}Target must be positive")
        chk.expect(lv.get("Reward") in sprites, f"{where}: Reward is not a case skin's picture")
        q1, (q2cases, q2rar), q3 = HOOKS[i]
        d1, d2, d3 = lv.get("FirstDescription", ""), lv.get("SecondDescription", ""), lv.get("ThirdDescription", "")
        for n in q1:
            chk.expect(n in by_name, f'{where}: quest 1 case "{n}" does not exist')
            chk.expect(f'"{n}"' in d1, f'{where}: quest 1 description does not name "{n}"')
        chk.expect(str(int(lv.get("FirstTarget", 0))) in d1, f"{where}: quest 1 description does not state its target")
        chk.expect(str(int(lv.get("SecondTarget", 0))) in d2, f"{where}: quest 2 description does not state its target")
        chk.expect(str(int(lv.get("ThirdTarget", 0))) in d3, f"{where}: quest 3 description does not state its target")
        chk.expect(RARITY_WORDS[q2rar] in d2, f"{where}: quest 2 description does not name the rarity")
        if isinstance(q2cases, list):
            pool = [by_name[n] for n in q2cases if n in by_name]
            for n in q2cases:
                chk.expect(f'"{n}"' in d2, f'{where}: quest 2 description does not name "{n}"')
        else:
            pool = [c[2] for c in all_cases if (c[2]["CasePrice"] <= 0) == (q2cases == "free")]
            chk.expect(q2cases in d2, f"{where}: quest 2 description does not say {q2cases} case")
        reachable = False
        for case in pool:
            rar = [w["Rarity"] for w in case["Weapons"]]
            if odds.roll_shares(min(rar), max(rar), odds.NORMAL_THRESHOLD).get(q2rar, 0) > 0:
                reachable = True
        chk.expect(reachable, f"{where}: no case of quest 2 can drop {RARITY_NAMES[q2rar]}")
        if q3 == "roulette":
            chk.expect("roulette" in d3 and "crash" not in d3, f"{where}: quest 3 is roulette profit")
        elif q3 == "crash":
            chk.expect("crash" in d3 and "roulette" not in d3, f"{where}: quest 3 is crash profit")
        elif q3 == "casino":
            chk.expect("roulette" in d3 and "crash" in d3, f"{where}: quest 3 is roulette or crash profit")
        else:
            chk.expect("contract" in d3 and RARITY_WORDS[q3[1]] in d3, f"{where}: quest 3 is a contract giving {RARITY_NAMES[q3[1]]}")


def check_achievements(chk, cfg, sprites):
    items = [a for _, a in load_folder(chk, "Achievements")]
    chk.expect(sorted(a.get("Id") for a in items) == list(range(len(items))), "achievement Ids must be 0 to N-1")
    kinds = {a.get("Kind") for a in items}
    for k in ("CollectorAchievement", "GamblerAchievement", "OpenedCasesAchievement", "ToGlobalAchievement"):
        chk.expect(k in kinds, f"no {k}")
    for a in items:
        where = f"achievement {a.get('Id')}"
        n = a.get("LevelsCount")
        chk.expect(isinstance(n, int) and n >= 1, f"{where}: LevelsCount must be at least 1")
        chk.expect(a.get("Title") and a.get("Description"), f"{where}: Title and Description needed")
        chk.expect(a.get("RewardType") in (0, 1), f"{where}: RewardType must be 0 or 1")
        kind = a.get("Kind")
        if kind == "CollectorAchievement":
            chk.expect(n == 1, f"{where}: the collector has one level")
            chk.expect(cfg and a.get("Reward") == cfg["Howl"]["SkinSprite"], f"{where}: Reward must show Howl")
            chk.expect(a.get("RewardType") == 1, f"{where}: the collector's reward is a skin")
        elif kind in ("GamblerAchievement", "OpenedCasesAchievement"):
            t, r = a.get("LevelsTargets", []), a.get("RewardsAmounts", [])
            chk.expect(len(t) == n and len(r) == n, f"{where}: one target and one amount per level")
            chk.expect(all(isinstance(x, int) for x in t + r), f"{where}: targets and amounts are integers")
            chk.expect(all(b > x for x, b in zip(t, t[1:])), f"{where}: targets must rise")
            chk.expect(n >= 2, f"{where}: needs several levels")
            chk.expect(a.get("RewardType") == 0, f"{where}: pays money")
        elif kind == "ToGlobalAchievement":
            t, s = a.get("LevelsTargets", []), a.get("RewardsSkins", [])
            chk.expect(len(t) == n and len(s) == n, f"{where}: one target and one skin per level")
            chk.expect(all(isinstance(x, int) and 0 < x <= 18 for x in t), f"{where}: targets are rank levels 1 to 18")
            chk.expect(all(b > x for x, b in zip(t, t[1:])), f"{where}: targets must rise")
            for ref in s:
                chk.expect(ref in sprites, f"{where}: reward {ref} is not a case skin's picture")
            chk.expect(a.get("RewardType") == 1, f"{where}: the reward is a skin")
        else:
            chk.fail(f"{where}: unknown Kind {kind}")


def check_market(chk):
    blocks = [b for _, b in load_folder(chk, "Market")]
    links = load_folder(chk, "Links")
    chk.expect(len(links) >= 1, "no Links asset")
    link_list = links[0][1].get("Links", []) if links else []
    for ln in link_list:
        chk.expect(all(isinstance(ln.get(k), str) and ln[k] for k in ("Name", "URL", "Description", "Icon")),
                   f"link {ln.get('Name')}: Name, URL, Icon and Description needed")
        chk.expect(str(ln.get("URL", "")).startswith("https://"), f"link {ln.get('Name')}: URL must be https")
        chk.expect(asset_exists(ln.get("Icon")), f"link {ln.get('Name')}: icon missing")
        chk.expect(isinstance(ln.get("Reward"), (int, float)), f"link {ln.get('Name')}: Reward must be a number")
    chk.expect(sorted(b.get("Id") for b in blocks) == list(range(len(blocks))), "market block Ids must be 0 to N-1")
    chk.expect(len(blocks) >= 3, "the market needs blocks 0, 1 and 2")
    views = {0: "DailyOfferView", 1: "HotOfferView", 2: "EarnOfferView"}
    for b in blocks:
        i = b.get("Id")
        offers = b.get("Offers", [])
        chk.expect(b.get("Title"), f"market block {i}: Title needed")
        chk.expect([o.get("Id") for o in offers] == list(range(len(offers))), f"market block {i}: offer Ids must be 0 to N-1")
        if i in views:
            chk.expect(b.get("OfferTemplate") == views[i], f"market block {i}: OfferTemplate must be {views[i]}")
        for o in offers:
            if o.get("RewardType") == 1:
                chk.expect(i in (0, 1), f"market block {i}: skin offers belong to blocks 0 and 1")
            if b.get("OfferTemplate") == "DailyOfferView":
                chk.expect(o.get("ClaimType") in (0, 2), f"market block {i}: daily offers are free or advert")
            if b.get("OfferTemplate") == "HotOfferView":
                chk.expect(o.get("ClaimType") == 1 and o.get("RewardType") == 1, f"market block {i}: hot offers sell skins")
            if b.get("OfferTemplate") == "EarnOfferView":
                chk.expect(o.get("ClaimType") == 3 and o.get("RewardType") == 0, f"market block {i}: earn offers pay money for a link")
                chk.expect(isinstance(o.get("Id"), int) and o["Id"] < len(link_list), f"market block {i}: offer {o.get('Id')} has no link")
        if i == 0:
            kinds = {(o.get("RewardType"), o.get("ClaimType")) for o in offers}
            for k in ((0, 0), (1, 0), (0, 2), (1, 2)):
                chk.expect(k in kinds, f"market block 0: needs a {'skin' if k[0] else 'money'} offer claimed {'by advert' if k[1] else 'free'}")


def check_files(chk, verbose):
    total = 0
    for root, _, files in os.walk(ASSETS):
        for n in files:
            p = os.path.join(root, n)
            total += os.path.getsize(p)
            rel = os.path.relpath(p, ASSETS)
            if n.endswith(".svg"):
                check_svg(chk, p, rel)
            elif n.endswith(".wav"):
                check_wav(chk, p, rel)
    chk.expect(total < 20 * 1024 * 1024, f"assets/ is {total / 1048576:.1f} MB (at most 20)")
    chk.notes.append(f"assets/ size: {total / 1048576:.2f} MB")


def check_svg(chk, path, rel):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        chk.fail(f"{rel}: not valid XML: {e}")
        return
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED_SVG:
            chk.fail(f"{rel}: element <{tag}> is not drawn by the game")
            return
        for a in el.attrib:
            name = a.split("}")[-1]
            if name in FORBIDDEN_ATTRS:
                chk.fail(f"{rel}: attribute {name} is not supported")
                return
        if el.text and el.text.strip():
            chk.fail(f"{rel}: text content is not drawn")
            return
    if root.get("viewBox") is None:
        chk.fail(f"{rel}: no viewBox")


def check_wav(chk, path, rel):
    try:
        with wave.open(path) as w:
            ok = w.getframerate() == 22050 and w.getsampwidth() == 2 and w.getnchannels() == 1
            chk.expect(ok, f"{rel}: must be 22050 Hz 16-bit mono")
            secs = w.getnframes() / 22050.0
            if "music" in os.path.basename(rel):
                chk.expect(20 <= secs <= 40, f"{rel}: music lasts {secs:.1f} s (20 to 40)")
            else:
                chk.expect(secs <= 3.0, f"{rel}: a short sound lasts {secs:.1f} s")
    except (wave.Error, OSError, EOFError) as e:
        chk.fail(f"{rel}: cannot be read as WAV: {e}")


def main():
    verbose = "--verbose" in sys.argv
    chk = Checker()
    all_cases, weapons, ids, sprites = check_cases(chk, verbose)
    cfg = check_config(chk, all_cases, ids, sprites)
    check_first_hour(chk, cfg, weapons, all_cases, verbose)
    check_battlepass(chk, all_cases, sprites)
    check_achievements(chk, cfg, sprites)
    check_market(chk)
    check_files(chk, verbose)
    for n in chk.notes:
        print(n)
    for f in chk.failures:
        print("FAIL:", f)
    print(f"{len(chk.failures)} problem(s)")
    return 1 if chk.failures else 0


if __name__ == "__main__":
    sys.exit(main())
