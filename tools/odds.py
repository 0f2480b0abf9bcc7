"""The game's drop odds, mirrored for the content tools.

A case's cells are drawn from 1,000 rolls: the lowest rarity of the case takes
the rolls up to a threshold, the rarer classes share the rest in steeply
falling parts. The tools use this to prove that every rarity of every case can
drop, and to price cases against what they pay out on average.
"""

NORMAL_THRESHOLD = 780
# Advert openings: 650 when the case's first skin is below Rare, 760 otherwise.
HIGH_THRESHOLDS = (650, 760)


def compute_chances(length, other):
    chances = [other // length] * length
    chances[0] += other % length
    for o in range(length):
        for k in range(length - 1, o, -1):
            c = chances[k]
            chances[k - 1] += c - c // 2
            chances[k] = c // 2
    return chances


def rarity_for_roll(b, lowest, highest, threshold):
    """The rarity a roll b (0..999) gives, or None when no class takes it."""
    if b <= threshold:
        return lowest
    span = highest - lowest
    chances = compute_chances(span, 1000 - threshold) if span > 0 else []
    total = threshold
    for j in range(1, span + 1):
        total += chances[j - 1]
        if total >= b:
            return lowest + j
    return None


def roll_shares(lowest, highest, threshold):
    """Rolls out of 1,000 that each rarity from lowest to highest receives."""
    shares = {r: 0 for r in range(lowest, highest + 1)}
    for b in range(1000):
        r = rarity_for_roll(b, lowest, highest, threshold)
        if r is not None:
            shares[r] += 1
    return shares


# An instance's wear grades, Battle-Scarred first, with the share of wear draws each takes (wear is
# drawn from 0.001 to 1; Factory New up to 0.07, Minimal Wear 0.2, Field-Tested 0.4, Well-Worn 0.5).
WEAR_FROM, WEAR_TO = 0.001, 1.0
GRADE_LIMITS = [(0.5, WEAR_TO), (0.4, 0.5), (0.2, 0.4), (0.07, 0.2), (WEAR_FROM, 0.07)]
GRADE_SHARES = [(b - a) / (WEAR_TO - WEAR_FROM) for a, b in GRADE_LIMITS]
STATTRAK_SHARE = 200.0 / 1000.0
STATTRAK_FACTOR = 1.3


def expected_instance_price(min_price, max_price):
    """The mean price of a drawn instance: a fifth of the range per grade, StatTrak at 1.3 times."""
    step = (max_price - min_price) / 5.0
    base = sum(share * (min_price + step * (q + 0.5)) for q, share in enumerate(GRADE_SHARES))
    return base * (1.0 - STATTRAK_SHARE + STATTRAK_SHARE * STATTRAK_FACTOR)


def expected_drop_price(skins):
    """The mean price of one normal opening's drop; skins are (rarity, min price, max price)."""
    rarities = [s[0] for s in skins]
    total = 0.0
    for r, n in roll_shares(min(rarities), max(rarities), NORMAL_THRESHOLD).items():
        pool = [s for s in skins if s[0] == r]
        if not pool or n == 0:
            continue
        mean = sum(expected_instance_price(lo, hi) for _, lo, hi in pool) / len(pool)
        total += mean * n / 1000.0
    return total
