#!/usr/bin/env python3
"""Writes the catalogue JSON under assets/data/ from catalogue_design.py.

Run from anywhere: python3 tools/gen_catalogue.py
Deterministic: the same design always gives the same files.
"""

import hashlib
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue_design as design  # noqa: E402
import odds  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
DATA = os.path.join(ASSETS, "data")

RARITY_KEYS = ["common", "uncommon", "rare", "mythically", "legendary", "ancient", "exceedingly_rare", "immortal"]

# A paid opening returns this share of its price on average, by the game's own reckoning of a drop
# (PAYBACK_RANGE is what the content check allows); a free opening is worth about FREE_VALUE.
PAYBACK = 0.89
PAYBACK_RANGE = (0.80, 0.95)
FREE_VALUE = 0.25
FACTOR_RANGE = (0.01, 3.0)


def slug(text):
    s = text.lower().replace("'", "")
    s = re.sub(r"[^a-z0-9]+", "_", s).strip("_")
    return s


def unit(*parts):
    """A stable number in [0, 1) from text."""
    h = hashlib.sha256("|".join(parts).encode("utf-8")).digest()
    return int.from_bytes(h[:8], "big") / 2 ** 64


def case_slug(case):
    return slug(case["name"])


def skin_sprite(case, weapon, skin):
    return f"sprites/skins/{case_slug(case)}/{slug(weapon)}_{slug(skin)}.svg"


def howl_sprite():
    h = design.HOWL
    return f"sprites/skins/special/{slug(h['weapon'])}_{slug(h['skin'])}.svg"


def collection_icon(case):
    return f"sprites/collections/{case_slug(case)}.svg"


def case_sprite(case):
    return f"sprites/cases/{case_slug(case)}.svg"


# How strongly each rarity's prices follow the case factor: the rarest skins are worth much
# the same whichever case they come from, common ones follow the case's price.
FACTOR_EXPONENT = [1.0, 1.0, 1.0, 1.0, 1.0, 0.6, 0.7, 0.7]


def tier_factor(factor, rarity):
    return factor ** FACTOR_EXPONENT[rarity]


def case_value(case, factor):
    """What one normal opening of the case gives on average when its skins are priced at `factor`."""
    skins = [(r, *skin_price(case, factor, r, weapon, skin)) for r, weapon, skin, _p, _c in case["skins"]]
    return odds.expected_drop_price(skins)


def case_factor(case):
    """The factor at which an opening pays back its share of the price on average."""
    target = FREE_VALUE if case["price"] <= 0 else case.get("payback", PAYBACK) * case["price"]
    lo, hi = FACTOR_RANGE
    if case_value(case, lo) >= target:
        return lo
    for _ in range(60):
        m = (lo + hi) / 2
        if case_value(case, m) < target:
            lo = m
        else:
            hi = m
    return (lo + hi) / 2


def r2(v):
    return float(f"{v:.2f}")


# Cheapest MinPrice per rarity, so that even free cases keep prices rising with rarity.
PRICE_FLOOR = [0.01, 0.03, 0.07, 0.2, 0.6, 2.0, 8.0, 40.0]


# Knives and gloves fetch more than guns of the same rarity; pistols and shotguns less.
def weapon_worth(weapon):
    w = weapon.lower()
    if "knife" in w or w in ("karambit", "bayonet"):
        return 1.4
    if "gloves" in w or "wraps" in w:
        return 1.3
    if w == "awp":
        return 1.15
    if w in ("ak-47", "m4a4", "m4a1-s"):
        return 1.05
    if w in ("nova", "xm1014", "mag-7", "sawed-off"):
        return 0.88
    return 0.92


def skin_price(case, factor, rarity, weapon, skin):
    lo, hi = design.LADDER[rarity]
    j = (0.75 + 0.55 * unit(case["name"], weapon, skin, "level")) * weapon_worth(weapon)
    w = 0.85 + 0.30 * unit(case["name"], weapon, skin, "width")
    if rarity >= 5:
        w *= 1.25  # the rarest skins' prices vary the most with wear
    f = tier_factor(factor, rarity)
    mn = max(PRICE_FLOOR[rarity], r2(lo * f * j))
    mx = max(r2(mn * 2.0), r2(hi * f * j * w))
    if mx <= mn:
        mx = r2(mn + 0.01)
    return mn, mx


def build_case(case):
    factor = case_factor(case)
    skins = sorted(case["skins"], key=lambda s: s[0])  # stable: lowest rarity first
    weapons = []
    for rarity, weapon, skin, _pattern, _palette in skins:
        mn, mx = skin_price(case, factor, rarity, weapon, skin)
        weapons.append({
            "WeaponName": weapon,
            "SkinName": skin,
            "SkinSprite": skin_sprite(case, weapon, skin),
            "Rarity": rarity,
            "PriceInterval": {"MinPrice": mn, "MaxPrice": mx},
        })
    return {
        "CollectionName": case["collection"],
        "CollectionIcon": collection_icon(case),
        "CaseName": case["name"],
        "CasePrice": float(case["price"]),
        "CaseSprite": case_sprite(case),
        "Id": case["id"],
        "Weapons": weapons,
    }


def find_skin(weapon, skin):
    for case in design.CASES:
        for s in case["skins"]:
            if s[1] == weapon and s[2] == skin:
                return skin_sprite(case, weapon, skin)
    raise KeyError(f"no skin {weapon} | {skin}")


SOUNDS = "sounds/"


def sound(name):
    return f"{SOUNDS}{name}.wav"


RANK_NAMES = [
    "Newcomer", "Tinkerer", "Scavenger", "Lockbreaker", "Crate Runner", "Keysmith", "Strip Watcher",
    "Fortune Seeker", "Vault Diver", "Gilded Hand", "Loot Warden", "Iron Marshal", "Starlit Collector",
    "Jade Baron", "Crimson Regent", "Obsidian Lord", "Aurora Magnate", "Mythmaker", "Lootline Legend",
]

# Total experience at which each rank level begins. An opening gives 27-32, one every ~12 s
# is about 9,000 an hour: rank 7 after an hour, rank 18 after some 30 hours of play.
RANKS_MAX_EXP = [0, 300, 800, 1600, 2800, 4400, 6500, 9000, 12500, 17500, 24500, 34000,
                 47000, 64000, 87000, 118000, 160000, 215000, 290000]

AVATAR_COUNT = 12
BACKGROUND_COUNT = 5
BACKGROUND_ORDER = [2, 1] + list(range(3, BACKGROUND_COUNT + 1))


# Each followed link pays LINK_REWARD: small beside the starting 100 $, so that a rare drop still shines.
LINK_REWARD = 5.0


def build_config():
    h = design.HOWL
    return {
        "Howl": {
            "WeaponName": h["weapon"],
            "SkinName": h["skin"],
            "SkinSprite": howl_sprite(),
            "Rarity": h["rarity"],
            "PriceInterval": {"MinPrice": h["price"][0], "MaxPrice": h["price"][1]},
            "CollectionName": h["collection"],
        },
        "RarityIcons": [f"sprites/rarity/{k}.svg" for k in RARITY_KEYS],
        "RankIcons": [f"sprites/ranks/rank_{i:02d}.svg" for i in range(19)],
        "Glows": [f"sprites/glows/{k}.svg" for k in RARITY_KEYS],
        "Avatars": [f"sprites/avatars/avatar_{i:02d}.svg" for i in range(1, AVATAR_COUNT + 1)],
        "DefaultAvatar": "sprites/avatars/default.svg",
        "AchieveNotification": "sprites/ui/notify_achievement.svg",
        "BattlepassNotification": "sprites/ui/notify_battlepass.svg",
        "RankNames": RANK_NAMES,
        "RanksMaxExp": [float(v) for v in RANKS_MAX_EXP],
        # Clips that may repeat back to back: the strip tick and the plain button tap.
        # The alert may sound twice in a row: a second refusal deserves to be heard too.
        "UniversalButtons": ["tick", "click", "alert"],
        "LostSound": sound("lost"),
        "WonSound": sound("won"),
        "NotificationSound": sound("notification"),
        "RankUpSound": sound("rank_up"),
        "AlertSound": sound("alert"),
        "InspectWeapon": sound("inspect"),
        "CaseDrop": sound("case_drop"),
        "SympleClick": sound("click"),
        "MoneySound": sound("money"),
        "ScrollingSound": sound("tick"),
        "RaritySounds": [sound(f"rarity_{k}") for k in RARITY_KEYS],
        "MusicList": [sound("music_harbour_lights"), sound("music_night_shift")],
        "SettingsOff": "sprites/ui/switch_off.svg",
        "SettingsOn": "sprites/ui/switch_on.svg",
        # The first is every new player's: the lightest to draw, so the first frame comes quickly.
        "Backgrounds": [f"sprites/backgrounds/background_{i:02d}.svg" for i in BACKGROUND_ORDER],
        "MarketLinkReward": LINK_REWARD,
    }


# (kind, first quest, second quest, third quest, reward skin). Quests are (title, description, target).
BATTLEPASS = [
    ("FirstLevel",
     ("Fang Hunter", 'Open 10 "Broken Fang" cases.', 10),
     ("Rare Bite", 'Get 5 Rare skins from "Broken Fang" cases.', 5),
     ("Lucky Wheel", "Win 50 $ of net profit on roulette.", 50),
     ("UMP-45", "Tusk Runner")),
    ("SecondLevel",
     ("Cold Front", 'Open 10 "Winter Offensive" cases.', 10),
     ("Frozen Find", 'Get 3 Rare skins from "Winter Offensive" cases.', 3),
     ("Hot Streak", "Win 100 $ of net profit on roulette.", 100),
     ("Galil AR", "Aurora Drift")),
    ("ThirdLevel",
     ("Colour Theory", 'Open 15 "Chroma" cases.', 15),
     ("Bright Pull", 'Get 5 Rare skins from "Chroma" cases.', 5),
     ("Table Regular", "Win 150 $ of net profit on roulette.", 150),
     ("P90", "Refraction")),
    ("FourthLevel",
     ("Jailbreak", 'Open 15 "Breakout" cases.', 15),
     ("Inside Job", 'Get 2 Mythically skins from "Breakout" cases.', 2),
     ("First Trade-Up", "Sign 1 contract that gives a Mythically skin (trade ten Rare skins).", 1),
     ("M4A1-S", "Escape Route")),
    ("FifthLevel",
     ("Light Bender", 'Open 20 "Prisma" cases.', 20),
     ("Split Beam", 'Get 2 Mythically skins from "Prisma" cases.', 2),
     ("Trade Apprentice", "Sign 2 contracts that give a Mythically skin (trade ten Rare skins each).", 2),
     ("FAMAS", "Lumen Drift")),
    ("SixthLevel",
     ("Armourer", 'Open 20 "Arsenal", "Arsenal 2" or "Arsenal 3" cases.', 20),
     ("Well Stocked", 'Get 3 Mythically skins from "Arsenal", "Arsenal 2" or "Arsenal 3" cases.', 3),
     ("Upward Trade", "Sign 1 contract that gives a Legendary skin (trade ten Mythically skins).", 1),
     ("AWP", "Long Watch")),
    ("SeventhLevel",
     ("Bravo Company", 'Open 15 "Operation Bravo" cases.', 15),
     ("Decorated", 'Get 3 Legendary skins from "Operation Bravo" cases.', 3),
     ("Sky Rider", "Cash out 150 $ of net profit in crash.", 150),
     ("AK-47", "Desert Rally")),
    ("EighthLevel",
     ("Temple Run", 'Open 15 "Ancient" cases.', 15),
     ("Relic Seeker", 'Get 2 Legendary skins from "Ancient" cases.', 2),
     ("Steady Climb", "Cash out 250 $ of net profit in crash.", 250),
     ("M4A1-S", "Temple Guard")),
    ("NinthLevel",
     ("Switch Flipper", 'Open 25 "Control" cases.', 25),
     ("Power Surge", 'Get 2 Legendary skins from "Control" cases.', 2),
     ("High Altitude", "Cash out 400 $ of net profit in crash.", 400),
     ("M4A4", "Mainframe")),
    ("TenthLevel",
     ("Riot Starter", 'Open 20 "Havoc" cases.', 20),
     ("Chaos Harvest", 'Get 2 Legendary skins from "Havoc" cases.', 2),
     ("Master Trader", "Sign 1 contract that gives an Ancient skin (trade ten Legendary skins).", 1),
     ("AK-47", "Chaos Theory")),
    ("EleventhLevel",
     ("Canal Walker", 'Open 30 "Overpass" cases.', 30),
     ("Free Fortune", "Get 1 Ancient skin from any free case.", 1),
     ("Ancient Deal", "Sign 1 contract that gives an Ancient skin (trade ten Legendary skins).", 1),
     ("Flip Knife", "Concrete Bloom")),
    ("TwelfthLevel",
     ("Harbour Dawn", 'Open 30 "Rising Sun" cases.', 30),
     ("Gift of the Tide", "Get 2 Ancient skins from any free case.", 2),
     ("Relic Broker", "Sign 2 contracts that give an Ancient skin (trade ten Legendary skins each).", 2),
     ("Desert Eagle", "Crimson Sunrise")),
    ("ThirteenthLevel",
     ("Lagoon Patron", 'Open 20 "St. Marc" cases.', 20),
     ("Paid in Gold", "Get 2 Ancient skins from any paid case.", 2),
     ("House Edge", "Win 500 $ of net profit on roulette or crash.", 500),
     ("Huntsman Knife", "Murano Swirl")),
    ("FourteenthLevel",
     ("Myth Maker", 'Open 20 "Gods and Monsters" cases.', 20),
     ("Heaven Sent", "Get 1 Exceedingly Rare skin from any free case.", 1),
     ("Fortune Favours", "Win 800 $ of net profit on roulette or crash.", 800),
     ("Bayonet", "Oracle's Light")),
    ("LastLevel",
     ("Keep Lord", 'Open 20 "Cobblestone" cases.', 20),
     ("Crown of Luck", "Get 1 Exceedingly Rare skin from any free case.", 1),
     ("Grand Finale", "Win 1200 $ of net profit on roulette or crash.", 1200),
     ("Karambit", "Throne Ember")),
]


def build_battlepass():
    out = []
    for i, (kind, q1, q2, q3, reward) in enumerate(BATTLEPASS):
        out.append({
            "Kind": kind,
            "Id": i,
            "FirstTitle": q1[0], "FirstDescription": q1[1], "FirstTarget": float(q1[2]),
            "SecondTitle": q2[0], "SecondDescription": q2[1], "SecondTarget": float(q2[2]),
            "ThirdTitle": q3[0], "ThirdDescription": q3[1], "ThirdTarget": float(q3[2]),
            "Reward": find_skin(*reward),
        })
    return out


def build_achievements():
    return [
        {
            "Kind": "CollectorAchievement", "Id": 0, "LevelsCount": 1,
            "Title": "Complete Collection",
            "Description": "Receive every skin of every case at least once.",
            "RewardType": 1,
            "Reward": howl_sprite(),
        },
        {
            "Kind": "GamblerAchievement", "Id": 1, "LevelsCount": 5,
            "Title": "High Roller",
            "Description": "Reach a total net profit in roulette and crash.",
            "RewardType": 0,
            "LevelsTargets": [100, 500, 2000, 10000, 50000],
            "RewardsAmounts": [25, 100, 300, 1000, 4000],
        },
        {
            "Kind": "OpenedCasesAchievement", "Id": 2, "LevelsCount": 6,
            "Title": "Case Cracker",
            "Description": "Open cases of any kind.",
            "RewardType": 0,
            "LevelsTargets": [10, 50, 200, 500, 1000, 5000],
            # A small thanks per level: the openings themselves are the game, not a wage.
            "RewardsAmounts": [2, 8, 25, 60, 120, 500],
        },
        {
            "Kind": "ToGlobalAchievement", "Id": 3, "LevelsCount": 4,
            "Title": "Climbing the Ranks",
            "Description": "Reach higher ranks to earn Factory New StatTrak skins.",
            "RewardType": 1,
            "LevelsTargets": [3, 7, 12, 18],
            # The first comes within a new player's first hour: a modest skin, not a windfall.
            "RewardsSkins": [
                find_skin("AK-47", "Night Bazaar"),
                find_skin("AWP", "Ruin Garden"),
                find_skin("M4A1-S", "Pearl Diver"),
                find_skin("Driver Gloves", "Gilded Gondolier"),
            ],
        },
    ]


def build_market():
    return [
        {
            "Id": 0, "Title": "Daily Rewards", "OfferTemplate": "DailyOfferView",
            "Offers": [
                {"Id": 0, "RewardType": 0, "ClaimType": 0},
                {"Id": 1, "RewardType": 1, "ClaimType": 0},
                {"Id": 2, "RewardType": 0, "ClaimType": 2},
                {"Id": 3, "RewardType": 1, "ClaimType": 2},
            ],
        },
        {
            "Id": 1, "Title": "Hot Offers", "OfferTemplate": "HotOfferView",
            "Offers": [
                {"Id": 0, "RewardType": 1, "ClaimType": 1},
                {"Id": 1, "RewardType": 1, "ClaimType": 1},
                {"Id": 2, "RewardType": 1, "ClaimType": 1},
            ],
        },
        {
            "Id": 2, "Title": "Earn Money", "OfferTemplate": "EarnOfferView",
            "Offers": [
                {"Id": 0, "RewardType": 0, "ClaimType": 3},
                {"Id": 1, "RewardType": 0, "ClaimType": 3},
                {"Id": 2, "RewardType": 0, "ClaimType": 3},
            ],
        },
    ]


# Deployment settings: the addresses the earn offers open. Placeholders until a real site exists.
LINKS = [
    ("Community", "https://example.com/lootline/community", "sprites/ui/link_community.svg",
     "Join the Lootline community board"),
    ("News", "https://example.com/lootline/news", "sprites/ui/link_news.svg",
     "Read the latest Lootline news"),
    ("Rate the game", "https://example.com/lootline/rate", "sprites/ui/link_rate.svg",
     "Tell us what you think of Lootline"),
    ("Video channel", "https://example.com/lootline/videos", "sprites/ui/link_videos.svg",
     "Watch opening highlights"),
]


def build_links():
    return {"Links": [{"Name": n, "URL": u, "Icon": i, "Description": d, "Reward": LINK_REWARD}
                      for n, u, i, d in LINKS]}


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    for folder in ("Cases", "NewCases", "SpecialCases", "Battlepass", "Achievements", "Market", "Links"):
        p = os.path.join(DATA, folder)
        if os.path.isdir(p):
            shutil.rmtree(p)
    for case in design.CASES:
        write(os.path.join(DATA, case["folder"], case["file"] + ".json"), build_case(case))
    write(os.path.join(DATA, "Config.json"), build_config())
    for i, level in enumerate(build_battlepass()):
        write(os.path.join(DATA, "Battlepass", f"{i:02d}_{slug(level['Kind'])}.json"), level)
    for a in build_achievements():
        write(os.path.join(DATA, "Achievements", f"{a['Id']:02d}_{slug(a['Title'])}.json"), a)
    for b in build_market():
        write(os.path.join(DATA, "Market", f"{b['Id']:02d}_{slug(b['Title'])}.json"), b)
    write(os.path.join(DATA, "Links", "Links.json"), build_links())
    print(f"catalogue written to {DATA}")


if __name__ == "__main__":
    main()
