#pragma once
// PictureChoices: the one way a list of picture choices (avatars, backgrounds) is rebuilt from a table.
#include <functional>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/GameObject.h"

// Empties `parent` and makes one choice per picture with `makeChoice`: the picture goes on the choice's
// child "Picture" (or its own Image); a tap on its Button calls `choose(index)`, then plays the click.
void ShowPictureChoices(engine::GameObject* parent, const engine::Template& makeChoice,
                        const std::vector<engine::Sprite>& pictures, const std::function<void(int)>& choose);
