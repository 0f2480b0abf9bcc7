/*
 * Rebuilds a list of choices from scratch, tying each one to its picture's index in the table. A
 * parent without a template ends up empty.
 */
#include "ui/PictureChoices.h"

#include "data/Data.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "ui/AudioManager.h"

void ShowPictureChoices(engine::GameObject* parent, const engine::Template& makeChoice,
                        const std::vector<engine::Sprite>& pictures, const std::function<void(int)>& choose) {
    if (!parent) return;
    parent->DestroyChildren();
    if (!makeChoice) return;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::GameObject* choice = makeChoice(parent);
        if (!choice) continue;
        // A choice without a "Picture" child shows the picture on its own Image.
        engine::GameObject* pictureObject = choice->Find("Picture");
        if (auto* picture = (pictureObject ? pictureObject : choice)->GetComponent<engine::Image>())
            picture->sprite = pictures[i];
        if (auto* button = choice->GetComponent<engine::Button>()) {
            const int index = static_cast<int>(i);
            // Both are captured by value: the caller's function may be gone by the time of a tap.
            button->onClick.AddListener([choose, index] { choose(index); });
            button->onClick.AddListener([] {
                if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.SympleClick);
            });
        }
    }
}
