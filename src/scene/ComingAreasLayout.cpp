/*
 * Registers placeholder windows through the scene context and adds navigation buttons with an
 * empty action. The casino differs from the rest: it is one area window holding three full-size
 * windows of its own, which it keeps in its Subwindows list. Rank up gets a window but no
 * navigation button.
 */
#include "scene/ComingAreasLayout.h"

#include <cctype>

#include "scene/UiKit.h"
#include "ui/windows/AchievementsWindow.h"
#include "ui/windows/BattlepassWindow.h"
#include "ui/windows/CasinoMainWindow.h"
#include "ui/windows/CasinoWindow.h"
#include "ui/windows/CrashWindow.h"
#include "ui/windows/RankUpWindow.h"
#include "ui/windows/RouletteWindow.h"

namespace {

const ui::Box kFull{0, 0, 1080, 1920};

template <typename W>
W* EmptyWindow(SceneContext& ctx, engine::GameObject* /*parent: the windows layer*/, const std::string& name,
               const std::string& title) {
    return ctx.MakeAreaWindow<W>(name, title, theme::Background);
}

}  // namespace

void BuildComingAreas(SceneContext& ctx) {
    auto* casino = EmptyWindow<CasinoWindow>(ctx, ctx.windows, "CasinoWindow", "Casino");
    engine::GameObject* area = casino->gameObject();
    // The subwindows are children of the casino's object, so they are shown and hidden along with
    // it.
    casino->Subwindows = {ui::MakeWindow<CasinoMainWindow>(area, "CasinoMainWindow", kFull),
                          ui::MakeWindow<RouletteWindow>(area, "RouletteWindow", kFull),
                          ui::MakeWindow<CrashWindow>(area, "CrashWindow", kFull)};
    EmptyWindow<RankUpWindow>(ctx, ctx.windows, "RankUpWindow", "Rank up");
    EmptyWindow<BattlepassWindow>(ctx, ctx.windows, "BattlepassWindow", "Operation");
    EmptyWindow<AchievementsWindow>(ctx, ctx.windows, "AchievementsWindow", "Achievements");

    // Disabled until their areas land: a tap on them does nothing.
    for (std::string area : {"Casino", "Battlepass", "Achievements"}) {
        // The icon's file name is the area's name in lower case: "Casino" gives
        // sprites/ui/nav_casino.svg. Achievements is the exception and uses the star.
        std::string file = area;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string icon =
            file == "achievements" ? "sprites/ui/star.svg" : "sprites/ui/nav_" + file + ".svg";
        ctx.AddNavButton(area + "Nav", icon, area, {});
    }
}
