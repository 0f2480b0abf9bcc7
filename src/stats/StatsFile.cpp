#include "stats/StatsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/SaveFile.h"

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

bool StatsFile::FromText(const std::string& text, StatsRecord& record) {
    try {
        const json root = json::parse(text);
        StatsRecord read;
        read.balanceSteps = root.at("BalanceSteps").get<std::int64_t>();
        for (const auto& point : root.at("Balance"))
            read.balance.push_back({point.at(0).get<std::int64_t>(), point.at(1).get<float>()});
        const auto drops = root.at("DropsByRarity");
        if (drops.size() != read.dropsByRarity.size()) return false;
        for (std::size_t i = 0; i < drops.size(); ++i) read.dropsByRarity[i] = drops[i].get<std::int64_t>();
        read.openingsByCase = root.at("OpeningsByCase").get<std::map<std::string, std::int64_t>>();
        const json& flows = root.at("Flows");
        for (int s = 0; s < kStatSourceCount; ++s) {
            const auto name = StatSourceName(static_cast<StatSource>(s));
            if (!flows.contains(name)) continue;  // a source the file's writer did not know yet
            auto& flow = read.flows[static_cast<std::size_t>(s)];
            flow.won = flows[name].at("Won").get<double>();
            flow.lost = flows[name].at("Lost").get<double>();
        }
        for (const auto& drop : root.at("Dearest")) {
            const int rarity = drop.at("Rarity").get<int>();
            if (rarity < 0 || rarity >= kRarityCount) return false;
            read.dearest.push_back({drop.at("Name").get<std::string>(), static_cast<WeaponRarity>(rarity),
                                    drop.at("Price").get<float>()});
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
    }
}

StatsRecord StatsFile::Load(const std::filesystem::path& path) {
    StatsRecord record;
    std::ifstream in(path, std::ios::binary);
    if (!in) return record;
    std::ostringstream text;
    text << in.rdbuf();
    if (!FromText(text.str(), record)) return StatsRecord{};
    return record;
}

bool StatsFile::Write(const std::filesystem::path& path, const StatsRecord& record, std::string& error) {
    return SaveFile::WriteText(path, ToText(record), error);
}
