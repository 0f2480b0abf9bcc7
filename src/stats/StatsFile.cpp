#include "stats/StatsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "data/SafeText.h"
#include "data/Save.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"

using nlohmann::json;

namespace {
// More than any battle has rounds or opponents: a longer list is not one the game wrote.
constexpr std::size_t kMaxBattleRounds = 5;
}  // namespace

std::string StatsFile::ToText(const StatsRecord& record) {
    json balance = json::array();
    for (const auto& point : record.balance) balance.push_back({point.step, point.balance});
    json flows = json::object();
    for (int s = 0; s < kStatSourceCount; ++s) {
        const auto& flow = record.flows[static_cast<std::size_t>(s)];
        flows[StatSourceName(static_cast<StatSource>(s))] = {{"Won", flow.won}, {"Lost", flow.lost}};
    }
    json dearest = json::array();
    for (const auto& drop : record.dearest)
        dearest.push_back(
            {{"Name", drop.name}, {"Rarity", static_cast<int>(drop.rarity)}, {"Price", drop.price}});
    json battles = json::array();
    for (const auto& battle : record.battles)
        battles.push_back({{"Cases", battle.cases},
                           {"Opponents", battle.opponents},
                           {"Totals", battle.totals},
                           {"Won", battle.won},
                           {"Paid", battle.paid},
                           {"Worth", battle.worth}});
    const json root = {{"BalanceSteps", record.balanceSteps},
                       {"Balance", balance},
                       {"DropsByRarity", record.dropsByRarity},
                       {"OpeningsByCase", record.openingsByCase},
                       {"Flows", flows},
                       {"Dearest", dearest},
                       {"Battles", battles}};
    return root.dump();
}

namespace {
// A number of the file held to [low, high]: a hand-edited value near or past the float limits would
// make the charts' arithmetic endless.
double Held(const json& value, double low, double high) {
    const double read = value.get<double>();
    return std::isfinite(read) ? std::clamp(read, low, high) : low;
}

struct NotWhole : std::runtime_error {
    NotWhole() : std::runtime_error("not a whole number") {}
};
// A count of the file: a whole number, never a fraction or one beyond 64 bits cast into one.
std::int64_t Whole(const json& value) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw NotWhole();
    if (!value.is_number_integer()) throw NotWhole();
    return value.get<std::int64_t>();
}
}  // namespace

bool StatsFile::FromText(const std::string& text, StatsRecord& record) {
    try {
        const json root = json::parse(text);
        StatsRecord read;
        read.balanceSteps = Whole(root.at("BalanceSteps"));
        for (const auto& point : root.at("Balance"))
            read.balance.push_back(
                {Whole(point.at(0)), static_cast<float>(Held(point.at(1), -kMaxMoney, kMaxMoney))});
        const auto drops = root.at("DropsByRarity");
        if (drops.size() != read.dropsByRarity.size()) return false;
        for (std::size_t i = 0; i < drops.size(); ++i) read.dropsByRarity[i] = Whole(drops[i]);
        const json& openings = root.at("OpeningsByCase");
        if (!openings.is_object()) return false;
        for (const auto& [name, count] : openings.items()) read.openingsByCase[name] = Whole(count);
        const json& flows = root.at("Flows");
        for (int s = 0; s < kStatSourceCount; ++s) {
            const auto name = StatSourceName(static_cast<StatSource>(s));
            if (!flows.contains(name)) continue;  // a source the file's writer did not know yet
            auto& flow = read.flows[static_cast<std::size_t>(s)];
            flow.won = Held(flows[name].at("Won"), 0, 1e300);
            flow.lost = Held(flows[name].at("Lost"), 0, 1e300);
        }
        for (const auto& drop : root.at("Dearest")) {
            const std::int64_t rarity = Whole(drop.at("Rarity"));
            if (rarity < 0 || rarity >= kRarityCount) return false;
            read.dearest.push_back({drop.at("Name").get<std::string>(), static_cast<WeaponRarity>(rarity),
                                    static_cast<float>(Held(drop.at("Price"), 0, kMaxPrice))});
        }
        // A file from before the battles has none.
        if (root.contains("Battles"))
            for (const auto& battle : root.at("Battles")) {
                if (read.battles.size() == StatsRecord::BATTLE_COUNT) return false;
                StatsRecord::Battle made;
                made.cases = battle.at("Cases").get<std::vector<std::string>>();
                made.opponents = battle.at("Opponents").get<std::vector<std::string>>();
                made.totals = battle.at("Totals").get<std::vector<double>>();
                made.won = battle.at("Won").get<bool>();
                made.paid = battle.at("Paid").get<double>();
                made.worth = battle.at("Worth").get<double>();
                if (made.cases.size() > kMaxBattleRounds || made.opponents.size() > kMaxBattleRounds ||
                    made.totals.size() != made.opponents.size() + 1)
                    return false;
                read.battles.push_back(std::move(made));
            }
        // A hand-edited file is held to the same bounds the game keeps.
        if (read.balance.size() > StatsRecord::MAX_BALANCE_POINTS ||
            read.dearest.size() > StatsRecord::DEAREST_COUNT ||
            read.battles.size() > StatsRecord::BATTLE_COUNT)
            return false;
        record = std::move(read);
        return true;
    } catch (const json::exception&) {
        return false;
    } catch (const NotWhole&) {
        return false;
    }
}

StatsRecord StatsFile::Load(const std::filesystem::path& path) {
    StatsRecord record;
    std::string text, reason;
    const auto status = engine::ReadFile(path, engine::FileLimit::kStatistics, text, reason);
    if (status == engine::FileReadStatus::Missing) return record;
    if (status != engine::FileReadStatus::Read) {
        std::cerr << "lootline: " << SafeText::Printable(path.string()) << " could not be read (" << reason
                  << "); the statistics start afresh" << std::endl;
        return record;
    }
    if (!FromText(text, record)) return StatsRecord{};
    return record;
}

bool StatsFile::Write(const std::filesystem::path& path, const StatsRecord& record, std::string& error) {
    return SaveFile::WriteText(path, ToText(record), error);
}
