#include "scene/ComingAreasLayout.h"

#include <cctype>

#include "scene/UiKit.h"
#include "ui/windows/ContractWindow.h"
#include "ui/windows/UpgraderWindow.h"
#include "ui/windows/WeaponSelectionWindow.h"

namespace {

const ui::Box kFull{0, 0, 1080, 1920};

template <typename W>
W* EmptyWindow(SceneContext& ctx, engine::GameObject* /*parent: the windows layer*/, const std::string& name,
               const std::string& title) {
    return ctx.MakeAreaWindow<W>(name, title, theme::Background);
}

}  // namespace

void BuildComingAreas(SceneContext& ctx) {
    EmptyWindow<ContractWindow>(ctx, ctx.windows, "ContractWindow", "Contract");
    EmptyWindow<UpgraderWindow>(ctx, ctx.windows, "UpgraderWindow", "Upgrader");
    EmptyWindow<WeaponSelectionWindow>(ctx, ctx.windows, "WeaponSelectionWindow", "Choose a skin");

    // Disabled until their areas land: a tap on them does nothing.
    for (std::string area : {"Contract", "Upgrader"}) {
        std::string file = area;
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ctx.AddNavButton(area + "Nav", "sprites/ui/nav_" + file + ".svg", area, {});
    }
}
