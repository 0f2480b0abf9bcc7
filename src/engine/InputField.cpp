/*
 * Edits one line of UTF-8 text and shows it through two child labels made in Awake. Typed input is
 * filtered by Accepts one code point at a time, while SetText applies just the character limit;
 * Refresh then brings the labels in line with the text and focus. Focus is recorded both here and
 * in the input router, and the two sides call each other, so guards at the start of Focus and
 * EndEdit keep that exchange from repeating.
 */
#include "engine/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

namespace engine {

namespace {
// Reads the length from the high bits of the first byte: 0xC3 >> 5 is 0x6, so two bytes. The
// result is at least 1, which keeps the loops over malformed text moving; a sequence cut off at
// the end is shortened by substr.
std::size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts alone
}

std::size_t CountCodepoints(const std::string& s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += CodepointLength(static_cast<unsigned char>(s[i]))) ++count;
    return count;
}
}  // namespace

void InputField::Awake() {
    GameObject* self = gameObject();
    GameObject* placeholderObj = self->CreateChild("Placeholder");
    placeholderObj->SetSize(self->Size());
    _placeholder = placeholderObj->AddComponent<Label>();
    _placeholder->hAlign = HAlign::Left;
    _placeholder->color = {255, 255, 255, 128};
    GameObject* textObj = self->CreateChild("Text");
    textObj->SetSize(self->Size());
    _textLabel = textObj->AddComponent<Label>();
    _textLabel->hAlign = HAlign::Left;
    // Typed text is shown literally, not read as markup.
    _textLabel->richText = false;
    Refresh();
}

void InputField::SetText(const std::string& text) {
    std::string accepted;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CodepointLength(static_cast<unsigned char>(text[i]));
        const std::string cp = text.substr(i, n);
        if (characterLimit <= 0 || CountCodepoints(accepted) < static_cast<std::size_t>(characterLimit))
            accepted += cp;
        i += n;
    }
    _text = std::move(accepted);
    Refresh();
}

bool InputField::Accepts(const std::string& current, const std::string& cp) const {
    if (cp.size() == 1 && static_cast<unsigned char>(cp[0]) < 0x20) return false;  // control keys
    if (characterLimit > 0 && CountCodepoints(current) >= static_cast<std::size_t>(characterLimit))
        return false;
    if (contentType == ContentType::DecimalNumber) {
        if (cp.size() != 1) return false;
        const char c = cp[0];
        if (c >= '0' && c <= '9') return true;
        // A minus fits only at the start and a point only once, so "-1.5" passes. Unfinished input
        // such as "-" passes too, so listeners must expect text that is not yet a number.
        if (c == '-') return current.empty();
        if (c == '.') return current.find('.') == std::string::npos;
        return false;
    }
    return true;
}

void InputField::Type(const std::string& utf8) {
    if (!_focused) return;
    const std::string before = _text;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = CodepointLength(static_cast<unsigned char>(utf8[i]));
        const std::string cp = utf8.substr(i, n);
        if (Accepts(_text, cp)) _text += cp;
        i += n;
    }
    // One call raises at most one event, however many characters it brought, and none if all were
    // refused.
    if (_text == before) return;
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    // Steps back over continuation bytes to remove a whole character: for 0xC3 0xA9 the cut moves
    // from the second byte to the first.
    std::size_t cut = _text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
    _text.erase(cut);
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::Focus() {
    if (!interactable || !gameObject()->ActiveInHierarchy()) return;
    InputRouter& router = GetEngine().Input();
    if (router.Focused() != this) {
        router.SetFocus(this);  // ends the other field's edit, then calls back here
        return;
    }
    // Reached once the router names this field, normally on the call back from SetFocus.
    if (_focused) return;
    _focused = true;
    Refresh();
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the router is told, because SetFocus(nullptr) calls EndEdit again and that
    // call must return at once.
    _focused = false;
    InputRouter& router = GetEngine().Input();
    if (router.Focused() == this) router.SetFocus(nullptr);
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::Submit() {
    if (!_focused) return;
    EndEdit();
    // The text is read after onEndEdit, so a change made by its handler is what gets submitted.
    onSubmit.Invoke(_text);
}

void InputField::Cancel() {
    if (!_focused) return;
    EndEdit();
    onCancel.Invoke();
}

void InputField::OnDisable() {
    // Hidden while editing: focus goes quietly, the text stays.
    if (!_focused) return;
    _focused = false;
    InputRouter& router = GetEngine().Input();
    if (router.Focused() == this) router.Forget(gameObject());
    Refresh();
}

void InputField::Draw(DrawList&, const Placement&) {
    // Labels left unsized by the layout follow the field (drawn right after this).
    const Vec2 size = gameObject()->Size();
    for (Label* label : {_textLabel, _placeholder})
        if (label && label->gameObject()->Size() == Vec2{}) label->gameObject()->SetSize(size);
}

void InputField::Refresh() {
    if (_textLabel) {
        _textLabel->SetText(_text);
        _textLabel->showCaret = _focused;
    }
    if (_placeholder) _placeholder->gameObject()->SetActive(_text.empty());
}

}  // namespace engine
