/*
 * Turns a statistics record into JSON text and back. Read asks for the same member names that
 * ToText writes, so the two have to change together. Loading runs from Load through FromText to
 * Read, which fills a fresh record and refuses lists of the wrong shape or length; a DataError on
 * the way becomes false in FromText and empty statistics in Load. Battles and single money sources
 * may be absent from a file.
 */
#include "stats/StatsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "data/SafeText.h"
#include "data/Save.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

namespace {
// More than any battle has rounds or opponents: a longer list is not one the game wrote.
constexpr std::size_t kMaxBattleRounds = 5;

void WriteTexts(engine::JsonWriter& out, const std::vector<std::string>& texts) {
    out.BeginArray();
    for (const auto& text : texts) out.String(text);
    out.EndArray();
}
}  // namespace

std::string StatsFile::ToText(const StatsRecord& record) {
    // The size argument grows with the two lists: 100 balance points and 10 battles make 1024 +
    // 2400 + 1600 = 5024.
    engine::JsonWriter out(1024 + record.balance.size() * 24 + record.battles.size() * 160);
    out.BeginObject();
    out.Key("BalanceSteps");
    out.Int(record.balanceSteps);
    out.Key("Balance");
    out.BeginArray();
    // Each point is a bare pair without names, and Read takes it by position: step first, balance
    // second.
    for (const auto& point : record.balance) {
        out.BeginArray();
        out.Int(point.step);
        out.Float(point.balance);
        out.EndArray();
    }
    out.EndArray();
    out.Key("DropsByRarity");
    out.BeginArray();
    for (const std::int64_t count : record.dropsByRarity) out.Int(count);
    out.EndArray();
    out.Key("OpeningsByCase");
    out.BeginObject();
    for (const auto& [name, count] : record.openingsByCase) {
        out.Key(name);
        out.Int(count);
    }
    out.EndObject();
    out.Key("Flows");
    out.BeginObject();
    // Flows are stored under the source's name, not its number, so reordering the sources does not
    // mix them up. Renaming one does matter: Read would no longer find the old entry and would
    // leave that flow at its default.
    for (int s = 0; s < kStatSourceCount; ++s) {
        const auto& flow = record.flows[static_cast<std::size_t>(s)];
        out.Key(StatSourceName(static_cast<StatSource>(s)));
        out.BeginObject();
        out.Key("Won");
        out.Double(flow.won);
        out.Key("Lost");
        out.Double(flow.lost);
        out.EndObject();
    }
    out.EndObject();
    out.Key("Dearest");
    out.BeginArray();
    for (const auto& drop : record.dearest) {
        out.BeginObject();
        out.Key("Name");
        out.String(drop.name);
        out.Key("Rarity");
        // The rarity is stored as its number, and DropsByRarity is ordered by the same numbers, so
        // the order of WeaponRarity is part of the file format.
        out.Int(static_cast<int>(drop.rarity));
        out.Key("Price");
        out.Float(drop.price);
        out.EndObject();
    }
    out.EndArray();
    out.Key("Battles");
    out.BeginArray();
    for (const auto& battle : record.battles) {
        out.BeginObject();
        out.Key("Cases");
        WriteTexts(out, battle.cases);
        out.Key("Opponents");
        WriteTexts(out, battle.opponents);
        out.Key("Totals");
        out.BeginArray();
        for (const double total : battle.totals) out.Double(total);
        out.EndArray();
        out.Key("Won");
        out.Bool(battle.won);
        out.Key("Paid");
        out.Double(battle.paid);
        out.Key("Worth");
        out.Double(battle.worth);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
    return out.Take();
}

namespace {
// A number of the file held to [low, high]: a hand-edited value near or past the float limits would
// make the charts' arithmetic endless.
double Held(const engine::JsonReader& value, double low, double high) {
    // A number outside the range is pulled to the nearer bound and does not reject the file: with
    // a lower bound of 0, -5 becomes 0.
    return std::clamp(value.AsDouble(), low, high);
}

StatsRecord Read(const engine::JsonReader& root) {
    StatsRecord read;
    // Read from the file and not taken from the length of the list, because AddBalance thins the
    // points while the step count runs on.
    read.balanceSteps = root.Int64("BalanceSteps");
    for (const auto& point : root.Elements("Balance")) {
        const auto pair = point.Elements();
        // Both elements are indexed below, so two are the minimum; further ones are ignored.
        if (pair.size() < 2) point.Fail("expected a step and a balance");
        // The bounds are applied in double, before the cast, because converting a double outside
        // the range of float is undefined.
        read.balance.push_back({pair[0].AsInt64(), static_cast<float>(Held(pair[1], -kMaxMoney, kMaxMoney))});
    }
    const auto drops = root.Elements("DropsByRarity");
    // The counts carry no names, so only a list of exactly the expected length can be matched to
    // the rarities. Adding a rarity therefore makes older files fail here.
    if (drops.size() != read.dropsByRarity.size()) root.Any("DropsByRarity").Fail("one count a rarity");
    for (std::size_t i = 0; i < drops.size(); ++i) read.dropsByRarity[i] = drops[i].AsInt64();
    for (const auto& [name, count] : root.Member("OpeningsByCase").Members())
        read.openingsByCase[name] = count.AsInt64();
    const auto flows = root.Member("Flows");
    for (int s = 0; s < kStatSourceCount; ++s) {
        const auto& name = StatSourceName(static_cast<StatSource>(s));
        if (!flows.Has(name)) continue;  // a source the file's writer did not know yet
        const auto flow = flows.Any(name);
        // Both sums are kept as positive amounts, hence the lower bound of 0. The upper one stays
        // below the largest double, about 1.8e308, which leaves room for adding to them.
        read.flows[static_cast<std::size_t>(s)] = {Held(flow.Any("Won"), 0, 1e300),
                                                   Held(flow.Any("Lost"), 0, 1e300)};
    }
    for (const auto& drop : root.Elements("Dearest"))
        read.dearest.push_back({drop.Text("Name"), drop.EnumValue<WeaponRarity>("Rarity", kRarityCount),
                                static_cast<float>(Held(drop.Any("Price"), 0, kMaxPrice))});
    // A file from before the battles has none.
    if (root.Has("Battles"))
        for (const auto& battle : root.Elements("Battles")) {
            // Checked before the battle is read, so the list never grows past the limit.
            if (read.battles.size() == StatsRecord::BATTLE_COUNT) battle.Fail("more battles than are kept");
            StatsRecord::Battle made;
            made.cases = battle.Texts("Cases");
            made.opponents = battle.Texts("Opponents");
            made.totals = battle.Doubles("Totals");
            made.won = battle.Bool("Won");
            made.paid = battle.Double("Paid");
            made.worth = battle.Double("Worth");
            // There is one total for the player and one for each opponent: two opponents need
            // three totals. StatisticsView relies on this when it puts names to the totals.
            if (made.cases.size() > kMaxBattleRounds || made.opponents.size() > kMaxBattleRounds ||
                made.totals.size() != made.opponents.size() + 1)
                battle.Fail("not a battle the game keeps");
            read.battles.push_back(std::move(made));
        }
    // A hand-edited file is held to the same bounds the game keeps.
    if (read.balance.size() > StatsRecord::MAX_BALANCE_POINTS ||
        read.dearest.size() > StatsRecord::DEAREST_COUNT)
        root.Fail("more points than are kept");
    return read;
}
}  // namespace

bool StatsFile::FromText(const std::string& text, StatsRecord& record) {
    try {
        const auto document = engine::JsonDocument::Parse(text, "stats.json");
        // Read builds its own record and the assignment comes last, so an error halfway through
        // leaves the caller's record as it was.
        record = Read(document.Root());
        return true;
    } catch (const engine::DataError&) {
        return false;
    }
}

StatsRecord StatsFile::Load(const std::filesystem::path& path) {
    StatsRecord record;
    std::string text, reason;
    const auto status = engine::ReadFile(path, engine::FileLimit::kStatistics, text, reason);
    // No file is the normal state before the first write, so it gives empty statistics without a
    // message; other read failures are reported below.
    if (status == engine::FileReadStatus::Missing) return record;
    if (status != engine::FileReadStatus::Read) {
        std::cerr << "lootline: " << SafeText::Printable(path.string()) << " could not be read (" << reason
                  << "); the statistics start afresh" << std::endl;
        return record;
    }
    // A file that was read but does not hold a valid record also gives empty statistics, here
    // without a message.
    if (!FromText(text, record)) return StatsRecord{};
    return record;
}

bool StatsFile::Write(const std::filesystem::path& path, const StatsRecord& record, std::string& error) {
    return SaveFile::WriteText(path, ToText(record), error);
}
