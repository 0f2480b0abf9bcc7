#pragma once
// DropList: the drop view of several drops at once (a multi-open, a won battle): every drop is already
// in the inventory; each row keeps it or sells it back, and "Keep all" / "Sell all" decide the rest.
#include <functional>
#include <string>
#include <vector>

#include "data/StatSource.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

struct RarityLook;

class DropList : public engine::Component, public engine::SingleInstance<DropList> {
public:
    enum class Choice { Open, Kept, Sold };
    struct Row {
        engine::Image* frame = nullptr;
        engine::Image* glow = nullptr;
        engine::Image* picture = nullptr;
        engine::Label* name = nullptr;
        engine::Label* rarity = nullptr;
        engine::Label* price = nullptr;
        engine::Button* keep = nullptr;
        engine::Button* sell = nullptr;
        engine::Label* state = nullptr;  // "Kept" or "Sold" once decided
    };

    // Set by the scene.
    WindowBase* window = nullptr;
    engine::GameObject* rows = nullptr;  // the scroll view's content
    engine::ScrollView* scroll = nullptr;
    std::function<Row(engine::GameObject* rows, int index)> makeRow;
    engine::Label* heading = nullptr;
    engine::Label* worth = nullptr;
    engine::Button* keepAll = nullptr;
    engine::Button* sellAll = nullptr;
    const RarityLook* _look = nullptr;
    // Hidden when the list is left (the strips' panels under it).
    std::vector<engine::GameObject*> closeOnLeave;

    // Shows drops the player owns already; a sale books its money to `source`. When every drop is
    // decided, the list goes back to `back`.
    void Show(std::vector<WeaponSavePtr> drops, StatSource source, WindowBase* back,
              const std::string& title);
    void Keep(std::size_t index);
    void Sell(std::size_t index);
    void KeepAll();
    // Asks once, for the dearest skin still open, then sells every open one.
    void SellAll();

    const std::vector<WeaponSavePtr>& Drops() const { return _drops; }
    Choice ChoiceOf(std::size_t index) const { return _choices.at(index); }
    std::size_t OpenCount() const;

    void Awake() override;

private:
    // Takes the skin back out of the inventory for its price; false when it is no longer there.
    bool SellOwned(const WeaponSavePtr& skin);
    void Refresh();
    void LeaveIfDone();

    std::vector<WeaponSavePtr> _drops;
    std::vector<Choice> _choices;
    std::vector<Row> _rows;
    StatSource _source = StatSource::CaseSales;
    WindowBase* _back = nullptr;
};
