#pragma once
// Profile: the profile controller: the main page's statistics, the nickname check and the avatar choice.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"

class WindowBase;

class Profile : public engine::Component {
public:
    static constexpr int MIN_NICKNAME = 3;
    static constexpr int MAX_NICKNAME = 11;

    engine::Label* _nickname = nullptr;
    engine::Label* _totalOpened = nullptr;
    engine::Label* _inventoryPrice = nullptr;
    engine::Label* _bestDropPrice = nullptr;
    engine::InputField* _setField = nullptr;
    engine::Image* _bestDrop = nullptr;
    engine::GameObject* _zeroOpenedWarning = nullptr;
    WindowBase* _mainWindow = nullptr;
    engine::GameObject* _parent = nullptr;
    // A choice: a Button on its root object and the picture on its child "Picture" (or its root's Image);
    // an optional child "Selected" is shown on the avatar in use.
    engine::Template _avatarTemplate;

    void ProfileInit();
    // Takes the typed nickname when it is 3 to 11 UTF-16 code units long, else tells the player.
    void SetNickname();
    void AvatarsInit();
    void SetAvatar(int index);

    // The length of UTF-8 text in UTF-16 code units: characters beyond the basic plane count 2.
    // A malformed byte counts 1, as the replacement character it would be read as.
    static int Utf16Length(const std::string& utf8);
    // A name must read as it is stored: no control characters, no invisible format characters (bidirectional
    // controls, zero-width characters, tags, ...), no line or paragraph separators, and valid UTF-8.
    static bool HasHiddenCharacters(const std::string& utf8);
};
