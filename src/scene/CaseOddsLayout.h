#pragma once
// CaseOddsLayout: the odds and value panel of a case window and the button that shows it over the skins.
#include "scene/kit/Kit.h"

class CaseOddsView;

// The panel in `box` of `parent`, hidden, with its view. The toggle, made after it so it stays on top,
// shows and hides it; its caption reads `showCaption` while the panel is hidden, "Hide odds" while shown.
CaseOddsView* BuildCaseOddsPanel(engine::GameObject* parent, kit::Box box, kit::Box toggle,
                                 const std::string& showCaption);
