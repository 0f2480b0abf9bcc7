#include "ui/Profile.h"

#include <iostream>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Utf8.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/PictureChoices.h"
#include "ui/UIManager.h"
#include "ui/WindowBase.h"

namespace {

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void BackToMain(WindowBase* mainWindow) {
    if (UIManager::Instance && mainWindow) UIManager::Instance->ChangeSubwindow(mainWindow);
}

}  // namespace

int Profile::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        int weight = 1;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            weight = 2;  // a surrogate pair
        }
        // The whole sequence must be there, made of continuation bytes; otherwise the lead byte alone
        // stands for one replacement character.
        bool complete = i + length <= utf8.size();
        for (std::size_t k = 1; complete && k < length; ++k)
            complete = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!complete) length = 1, weight = 1;
        units += weight;
        i += length;
    }
    return units;
}

namespace {

// Control characters (Cc), format characters (Cf) and the line and paragraph separators.
bool IsHidden(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kHidden[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range& range : kHidden)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

}  // namespace

bool Profile::HasHiddenCharacters(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = engine::utf8::Decode(utf8, i, code);
        if (length == 0 || IsHidden(code)) return true;
        i += length;
    }
    return false;
}

void Profile::ProfileInit() {
    float value = 0;
    for (const WeaponSavePtr& skin : PlayerData::WeaponsList) value += skin->Price;
    const ::Save& save = PlayerData::Save;
    // Kept as stored, even a name from an old or edited save that the editor would refuse; shown literally.
    if (_nickname) _nickname->SetText(save.Nickname);
    if (_totalOpened) _totalOpened->SetText("TOTAL OPENED: " + std::to_string(save.TotalOpened));
    if (_inventoryPrice) _inventoryPrice->SetText("INVENTORY VALUE: " + NumberText::Money(value));

    const WeaponSavePtr& best = save.BestDrop;
    if (best && !best->Id.empty()) {
        SetShown(_bestDrop ? _bestDrop->gameObject() : nullptr, true);
        SetShown(_zeroOpenedWarning, false);
        std::cerr << best->Weapon->WeaponName << std::endl;
        if (_bestDrop) {
            // A best drop the catalogue no longer knows (an old save) keeps its price but has no picture.
            const auto found = Data::WeaponsById.find(best->Id);
            _bestDrop->sprite =
                found != Data::WeaponsById.end() ? found->second->SkinSprite : engine::Sprite();
        }
        if (_bestDropPrice) _bestDropPrice->SetText(NumberText::Money(best->Price));
    } else {
        SetShown(_bestDrop ? _bestDrop->gameObject() : nullptr, false);
        SetShown(_zeroOpenedWarning, true);
    }
}

void Profile::SetNickname() {
    const std::string typed = _setField ? _setField->text() : std::string();
    const int length = Utf16Length(typed);
    if (length < MIN_NICKNAME || length > MAX_NICKNAME || HasHiddenCharacters(typed)) {
        Alert::Show("Please enter 3 to 11 characters!");
        return;
    }
    PlayerData::Save.Nickname = typed;
    ProfileInit();
    BackToMain(_mainWindow);
}

void Profile::AvatarsInit() {
    ShowPictureChoices(_parent, _avatarTemplate, Data::Config.Avatars,
                       [this](int index) { SetAvatar(index); });
    if (!_parent) return;
    for (int i = 0; i < _parent->ChildCount(); ++i)
        if (engine::GameObject* mark = _parent->GetChild(i)->Find("Selected"))
            mark->SetActive(i == PlayerData::Save.AvatarIndex);
}

void Profile::SetAvatar(int index) {
    // Only the choices call this, each with its own index: nothing may lead back to the default avatar.
    if (index < 0 || static_cast<std::size_t>(index) >= Data::Config.Avatars.size()) return;
    PlayerData::Save.AvatarIndex = index;
    PlayerData::InvokeAll();
    BackToMain(_mainWindow);
}
