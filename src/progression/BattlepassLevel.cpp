#include "progression/BattlepassLevel.h"

#include <utility>

#include "progression/EighthLevel.h"
#include "progression/EleventhLevel.h"
#include "progression/FifthLevel.h"
#include "progression/FirstLevel.h"
#include "progression/FourteenthLevel.h"
#include "progression/FourthLevel.h"
#include "progression/LastLevel.h"
#include "progression/NinthLevel.h"
#include "progression/SecondLevel.h"
#include "progression/SeventhLevel.h"
#include "progression/SixthLevel.h"
#include "progression/TenthLevel.h"
#include "progression/ThirdLevel.h"
#include "progression/ThirteenthLevel.h"
#include "progression/TwelfthLevel.h"

void BattlepassLevel::Read(const JsonReader& json) {
    Id = json.Int("Id");
    FirstTitle = json.Text("FirstTitle");
    FirstDescription = json.Text("FirstDescription");
    FirstTarget = json.Float("FirstTarget");
    SecondTitle = json.Text("SecondTitle");
    SecondDescription = json.Text("SecondDescription");
    SecondTarget = json.Float("SecondTarget");
    ThirdTitle = json.Text("ThirdTitle");
    ThirdDescription = json.Text("ThirdDescription");
    ThirdTarget = json.Float("ThirdTarget");
    Reward = json.Sprite("Reward");
}

std::unique_ptr<BattlepassLevel> BattlepassLevel::FromJson(const JsonReader& json) {
    using Factory = std::unique_ptr<BattlepassLevel> (*)();
    static const std::pair<const char*, Factory> kKinds[] = {
        {"FirstLevel", [] { return std::unique_ptr<BattlepassLevel>(new FirstLevel); }},
        {"SecondLevel", [] { return std::unique_ptr<BattlepassLevel>(new SecondLevel); }},
        {"ThirdLevel", [] { return std::unique_ptr<BattlepassLevel>(new ThirdLevel); }},
        {"FourthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FourthLevel); }},
        {"FifthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FifthLevel); }},
        {"SixthLevel", [] { return std::unique_ptr<BattlepassLevel>(new SixthLevel); }},
        {"SeventhLevel", [] { return std::unique_ptr<BattlepassLevel>(new SeventhLevel); }},
        {"EighthLevel", [] { return std::unique_ptr<BattlepassLevel>(new EighthLevel); }},
        {"NinthLevel", [] { return std::unique_ptr<BattlepassLevel>(new NinthLevel); }},
        {"TenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new TenthLevel); }},
        {"EleventhLevel", [] { return std::unique_ptr<BattlepassLevel>(new EleventhLevel); }},
        {"TwelfthLevel", [] { return std::unique_ptr<BattlepassLevel>(new TwelfthLevel); }},
        {"ThirteenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new ThirteenthLevel); }},
        {"FourteenthLevel", [] { return std::unique_ptr<BattlepassLevel>(new FourteenthLevel); }},
        {"LastLevel", [] { return std::unique_ptr<BattlepassLevel>(new LastLevel); }},
    };
    const auto kind = json.Text("Kind");
    for (const auto& [name, make] : kKinds)
        if (kind == name) {
            auto level = make();
            level->Read(json);
            return level;
        }
    json.Any("Kind").Fail("unknown battlepass level \"" + kind + "\"");
}
