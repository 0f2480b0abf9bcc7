/*
 * Runs the decision on a batch of drops that are already in the inventory, so keeping one changes
 * only its mark while selling removes it and pays. _drops, _choices and _rows share one index, and
 * Show sets all three afresh. A choice moves from Open to Kept or Sold and does not move back
 * until the next Show. After a decision Refresh redraws the rows and the sum, then LeaveIfDone
 * returns to the earlier window once nothing is open.
 */
#include "cases/DropList.h"

#include <algorithm>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "ui/RarityLook.h"
#include "ui/SaleCheck.h"
#include "ui/UIManager.h"

void DropList::Awake() { RegisterInstance(this); }

void DropList::Show(std::vector<WeaponSavePtr> drops, StatSource source, WindowBase* back,
                    const std::string& title) {
    _drops = std::move(drops);
    _choices.assign(_drops.size(), Choice::Open);
    _source = source;
    _back = back;
    if (heading) heading->SetText(title);
    // The old rows point at widgets under the content object, so they are dropped before those are
    // destroyed.
    _rows.clear();
    if (rows) rows->DestroyChildren();
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        Row row = makeRow ? makeRow(rows, static_cast<int>(i)) : Row{};
        const WeaponSave& skin = *_drops[i];
        const Weapon& weapon = *skin.Weapon;
        if (row.name) row.name->SetText(weapon.WeaponName + " | " + weapon.SkinName);
        if (row.price) row.price->SetText(NumberText::Money(skin.Price));
        if (row.picture) {
            auto it = Data::WeaponsSprites.find(skin.Id);
            row.picture->sprite = it != Data::WeaponsSprites.end() ? it->second : weapon.SkinSprite;
        }
        if (row.glow) row.glow->sprite = RarityLook::PictureOf(Data::Config.Glows, weapon.Rarity);
        if (_look) {
            if (row.frame) _look->Tint(row.frame->color, weapon.Rarity);
            if (row.rarity) {
                row.rarity->SetText(_look->NameOf(weapon.Rarity));
                _look->Tint(row.rarity->color, weapon.Rarity);
            }
        }
        if (row.keep) row.keep->onClick.AddListener([this, i] { Keep(i); });
        if (row.sell) row.sell->onClick.AddListener([this, i] { Sell(i); });
        _rows.push_back(row);
    }
    if (keepAll) {
        // These two buttons outlive a single Show, so old listeners are removed first; otherwise
        // one click would run the action several times.
        keepAll->onClick.RemoveAllListeners();
        keepAll->onClick.AddListener([this] { KeepAll(); });
    }
    if (sellAll) {
        sellAll->onClick.RemoveAllListeners();
        sellAll->onClick.AddListener([this] { SellAll(); });
    }
    if (scroll) scroll->ScrollToStart();
    Refresh();
    if (UIManager::Instance && window) UIManager::Instance->ChangeWindow(window);
}

std::size_t DropList::OpenCount() const {
    return static_cast<std::size_t>(std::count(_choices.begin(), _choices.end(), Choice::Open));
}

void DropList::Keep(std::size_t index) {
    // A decided row is ignored, so a second click cannot change or repeat the decision.
    if (index >= _choices.size() || _choices[index] != Choice::Open) return;
    _choices[index] = Choice::Kept;
    Refresh();
    LeaveIfDone();
}

void DropList::Sell(std::size_t index) {
    if (index >= _choices.size() || _choices[index] != Choice::Open) return;
    const WeaponSavePtr skin = _drops[index];
    SaleCheck::Sell(*skin, [this, index, skin] {
        // The list may have been shown afresh while the question waited.
        if (index >= _drops.size() || _drops[index] != skin || _choices[index] != Choice::Open) return;
        // A skin that has left the inventory meanwhile pays nothing and is marked Kept, which
        // still lets the list finish.
        _choices[index] = SellOwned(skin) ? Choice::Sold : Choice::Kept;
        Refresh();
        LeaveIfDone();
    });
}

void DropList::KeepAll() {
    for (auto& choice : _choices)
        if (choice == Choice::Open) choice = Choice::Kept;
    Refresh();
    LeaveIfDone();
}

void DropList::SellAll() {
    WeaponSavePtr dearest;
    // On equal prices the earlier drop stays the dearest. With open drops at 5, 20 and 20 the
    // question is about the second.
    for (std::size_t i = 0; i < _drops.size(); ++i)
        if (_choices[i] == Choice::Open && (!dearest || _drops[i]->Price > dearest->Price))
            dearest = _drops[i];
    if (!dearest) return;
    const std::vector<WeaponSavePtr> shown = _drops;
    SaleCheck::Sell(*dearest, [this, shown] {
        // The answer holds only for the batch it was asked about, so a list shown since then is
        // left alone.
        if (_drops != shown) return;
        for (std::size_t i = 0; i < _drops.size(); ++i)
            if (_choices[i] == Choice::Open) _choices[i] = SellOwned(_drops[i]) ? Choice::Sold : Choice::Kept;
        Refresh();
        LeaveIfDone();
    });
}

bool DropList::SellOwned(const WeaponSavePtr& skin) {
    auto& owned = PlayerData::WeaponsList;
    // Compares the pointers, not the Ids, so with two copies of one skin exactly the dropped one
    // is removed.
    const auto found = std::find(owned.begin(), owned.end(), skin);
    if (found == owned.end()) return false;
    owned.erase(found);
    // The price is read after the erase, so the argument must be the caller's own pointer and not
    // a reference into the inventory list.
    PlayerData::Pay(_source, skin->Price);
    PlayerData::InvokeAll();
    return true;
}

void DropList::Refresh() {
    double open = 0;
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        const bool undecided = _choices[i] == Choice::Open;
        // The sum covers undecided drops only: with 5 kept and 20 and 30 open it is 50.
        if (undecided) open += _drops[i]->Price;
        if (i >= _rows.size()) continue;
        const Row& row = _rows[i];
        if (row.keep) row.keep->gameObject()->SetActive(undecided);
        if (row.sell) row.sell->gameObject()->SetActive(undecided);
        if (row.state) {
            row.state->gameObject()->SetActive(!undecided);
            row.state->SetText(_choices[i] == Choice::Sold ? "Sold" : "Kept");
        }
    }
    if (worth) worth->SetText(std::to_string(OpenCount()) + " to decide, worth " + NumberText::Money(open));
}

void DropList::LeaveIfDone() {
    if (OpenCount() > 0) return;
    // The panels are hidden even when there is no window to go back to.
    for (engine::GameObject* panel : closeOnLeave)
        if (panel) panel->SetActive(false);
    if (UIManager::Instance && _back) UIManager::Instance->ChangeWindow(_back);
}
