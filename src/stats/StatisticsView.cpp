/*
 * Draws the recorded history into the statistics tab. Refresh reads the recorder's record, or an
 * empty one when there is no recorder, and fills the charts from it. Bars are scaled against the
 * largest value of their own chart, and spare case, drop and battle rows are hidden. Nothing here
 * listens for changes, so Refresh has to be called again after the record moves; ResetStatistics
 * does that itself.
 */
#include "stats/StatisticsView.h"

#include <algorithm>
#include <cmath>

#include "data/NumberText.h"
#include "stats/Statistics.h"

namespace {
// Gives `value` as a part of `max`: 2 of 8 is 0.25. A `max` of zero, as in an empty history, gives
// 0 instead of a division by zero.
float Share(double value, double max) {
    const double share = max > 0 ? value / max : 0;
    return std::isfinite(share) ? static_cast<float>(share) : 0.0f;
}
}  // namespace

void StatisticsView::ResetStatistics() {
    if (Statistics::Instance) Statistics::Instance->Reset();
    Refresh();
}

void StatisticsView::Refresh() {
    static const StatsRecord none;
    const StatsRecord& record = Statistics::Instance ? Statistics::Instance->Record() : none;

    // Balance: scaled between its lowest and highest value, which the axis names. In double: the span of
    // two floats near the float limits is beyond a float. A point that is not finite is skipped.
    double low = 0, high = 0;
    // The first finite point sets both ends. Starting them at 0 would stretch the axis down to
    // zero for a balance that never came near it.
    bool any = false;
    for (const auto& point : record.balance) {
        if (!std::isfinite(point.balance)) continue;
        const double value = point.balance;
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
    std::vector<float> points;
    points.reserve(record.balance.size());
    // Balances of 50, 100 and 150 have a span of 100 and become 0, 0.5 and 1. A single point or an
    // unchanged balance has no span to divide by and gets 0.5.
    const double span = high - low;
    for (const auto& point : record.balance)
        if (std::isfinite(point.balance))
            points.push_back(span > 0 ? static_cast<float>((point.balance - low) / span) : 0.5f);
    if (_balanceLine) _balanceLine->SetPoints(std::move(points));
    if (_balanceHigh) _balanceHigh->SetText(NumberText::Money(high));
    if (_balanceLow) _balanceLow->SetText(NumberText::Money(low));
    if (_balanceSteps)
        _balanceSteps->SetText(NumberText::Format(static_cast<double>(record.balanceSteps)) +
                               " changes of the balance");

    std::int64_t mostDrops = 0;
    for (auto count : record.dropsByRarity) mostDrops = std::max(mostDrops, count);
    // Stops at the shorter of the two lists, so the number of bars in the scene need not match the
    // record.
    for (std::size_t i = 0; i < _rarityBars.size() && i < record.dropsByRarity.size(); ++i) {
        _rarityBars[i].bar->SetValueWithoutNotify(
            Share(static_cast<double>(record.dropsByRarity[i]), static_cast<double>(mostDrops)));
        _rarityBars[i].value->SetText(NumberText::Format(static_cast<double>(record.dropsByRarity[i])));
    }

    std::vector<std::pair<std::string, std::int64_t>> cases(record.openingsByCase.begin(),
                                                            record.openingsByCase.end());
    // Stable, so cases opened equally often keep the order they have in the record. After the sort
    // the front holds the largest count, which scales the bars.
    std::stable_sort(cases.begin(), cases.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const double mostOpened = cases.empty() ? 0 : static_cast<double>(cases.front().second);
    for (std::size_t i = 0; i < _caseBars.size(); ++i) {
        const bool used = i < cases.size();
        _caseBars[i].root->SetActive(used);
        if (!used) continue;
        _caseBars[i].name->SetText(cases[i].first);
        _caseBars[i].bar->SetValueWithoutNotify(Share(static_cast<double>(cases[i].second), mostOpened));
        _caseBars[i].value->SetText(NumberText::Format(static_cast<double>(cases[i].second)));
    }

    // Won and lost share one scale over all sources, so the bars can be compared: if 200 is the
    // largest sum, a loss of 50 fills a quarter.
    double mostMoved = 0;
    for (const auto& flow : record.flows) mostMoved = std::max({mostMoved, flow.won, flow.lost});
    for (std::size_t i = 0; i < _flowBars.size() && i < record.flows.size(); ++i) {
        const auto& flow = record.flows[i];
        _flowBars[i].won->SetValueWithoutNotify(Share(flow.won, mostMoved));
        _flowBars[i].lost->SetValueWithoutNotify(Share(flow.lost, mostMoved));
        _flowBars[i].value->SetText("won " + NumberText::Money(flow.won) + ", lost " +
                                    NumberText::Money(flow.lost));
    }

    // The rank is the position in the record; nothing is sorted here.
    for (std::size_t i = 0; i < _dearest.size(); ++i) {
        const bool used = i < record.dearest.size();
        _dearest[i]->gameObject()->SetActive(used);
        if (used)
            _dearest[i]->SetText(std::to_string(i + 1) + ". " + record.dearest[i].name + "  " +
                                 NumberText::Money(record.dearest[i].price));
    }
    for (std::size_t i = 0; i < _battles.size(); ++i) {
        const bool used = i < record.battles.size();
        _battles[i].root->SetActive(used);
        if (!used) continue;
        const auto& battle = record.battles[i];
        _battles[i].result->SetText(
            (battle.won ? "Won " + NumberText::Money(battle.worth) : std::string("Lost")) + " for " +
            NumberText::Money(battle.paid));
        std::string cases;
        for (std::size_t c = 0; c < battle.cases.size(); ++c) cases += (c ? ", " : "") + battle.cases[c];
        _battles[i].cases->SetText(cases);
        std::string totals;
        // Totals start with the player, so total t belongs to opponent t - 1: with two opponents,
        // totals 0, 1 and 2 go to "You", the first and the second. Zero is handled first because t
        // is unsigned and t - 1 would wrap around.
        for (std::size_t t = 0; t < battle.totals.size(); ++t) {
            const std::string who = t == 0                            ? "You"
                                    : t - 1 < battle.opponents.size() ? battle.opponents[t - 1]
                                                                      : "";
            totals += (t ? ", " : "") + who + " " + NumberText::Money(battle.totals[t]);
        }
        _battles[i].totals->SetText(totals);
    }
    if (_noBattles) _noBattles->gameObject()->SetActive(record.battles.empty());
    // Only balance and openings decide this; missing battles have their own label above.
    if (_empty) _empty->SetActive(record.balance.empty() && record.openingsByCase.empty());
}
