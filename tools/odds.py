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
