/*
 * Builds a search field with rarity chips under it and passes typing and taps on to the caller's
 * hooks. The bar keeps no selection of its own: it asks isChosen after a tap and colours the chip
 * by the answer.
 */
#include "scene/kit/SkinFilterBar.h"

#include <memory>

#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"

namespace kit {

namespace {

constexpr int kChipColumns = 4;

// A chip's look follows its state: filled in the rarity's colour while chosen.
void ShowChip(engine::Image* face, engine::Label* caption, WeaponRarity rarity, bool chosen,
              engine::Color idle) {
    face->color = chosen ? theme::RarityColor(rarity) : idle;
    caption->color = chosen ? theme::Background : theme::RarityColor(rarity);
}

}  // namespace

// The search box, a gap, and two rows of chips with a gap between them; it must match the
// positions used in BuildSkinFilterBar.
float SkinFilterBarHeight() { return kSkinSearchHeight + theme::Gap + 2 * kSkinChipHeight + theme::Gap; }

engine::InputField* BuildSkinFilterBar(engine::GameObject* parent, float x, float top, float width,
                                       SkinFilterBarHooks hooks) {
    // The listeners outlive this call, so they share one copy of the hooks and keep it alive. Each
    // hook may be empty and is tested before use.
    auto shared = std::make_shared<SkinFilterBarHooks>(std::move(hooks));
    engine::InputField* field =
        MakeInputField(parent, "SearchBox", "Search", {x, top, width, kSkinSearchHeight},
                       "Search weapon or skin", {.face = shared->face});
    field->characterLimit = 40;
    field->onValueChanged.AddListener([shared](const std::string& text) {
        if (shared->onQuery) shared->onQuery(text);
    });

    const float chipTop = top + kSkinSearchHeight + theme::Gap;
    engine::GameObject* chips =
        MakeObject(parent, "Chips", {x, chipTop, width, 2 * kSkinChipHeight + theme::Gap});
    const float chipWidth = ColumnWidth(kChipColumns, width);
    // The chip's index is also the rarity's value. With four columns, chip 5 is second in the
    // second row; the container has room for two rows, eight chips at most.
    for (int i = 0; i < kRarityCount; ++i) {
        const auto rarity = static_cast<WeaponRarity>(i);
        engine::Button* chip = MakeButton(chips, "Chip" + std::to_string(i),
                                          GridCell(i, kChipColumns, chipWidth, kSkinChipHeight, theme::Gap),
                                          theme::RarityName(rarity), ButtonStyle::Secondary, theme::Small);
        auto* face = chip->gameObject()->GetComponent<engine::Image>();
        engine::Label* caption = CaptionOf(chip);
        caption->wrap = true;  // "Exceedingly Rare" takes two lines at the reading size
        caption->bold = false;
        // Chips start as not chosen, without asking isChosen.
        ShowChip(face, caption, rarity, false, shared->face);
        chip->onClick.AddListener([shared, face, caption, rarity] {
            // The caller's hook runs first so that isChosen already answers with the new state.
            // Only the tapped chip is repainted, and without an isChosen hook it stays idle.
            if (shared->onChip) shared->onChip(rarity);
            ShowChip(face, caption, rarity, shared->isChosen && shared->isChosen(rarity), shared->face);
        });
    }
    return field;
}

}  // namespace kit
