#pragma once
// InputField: an editable one-line text with placeholder, character limit and end-edit event.
#include <string>

#include "engine/Component.h"
#include "engine/WidgetEvent.h"

namespace engine {

class Label;

class InputField : public Component {
public:
    enum class ContentType { Standard, DecimalNumber };

    // Text as typed; setting it from code raises no event and keeps the limit.
    const std::string& text() const { return _text; }
    void SetText(const std::string& text);

    int characterLimit = 0;  // in characters (code points); 0 = none
    ContentType contentType = ContentType::Standard;
    bool interactable = true;
    // Raised with the text when editing ends: Enter, or focus lost by tapping elsewhere.
    WidgetEvent<const std::string&> onEndEdit;
    // Raised with the text after every typed change.
    WidgetEvent<const std::string&> onValueChanged;
    // Raised with the text after the edit ended with Enter.
    WidgetEvent<const std::string&> onSubmit;
    // Raised after the edit ended with Escape.
    WidgetEvent<> onCancel;

    // The labels it drives, made as children "Text" and "Placeholder" filling the field at Awake;
    // style them freely. The placeholder shows while the text is empty and the field not focused.
    Label* textLabel() const { return _textLabel; }
    Label* placeholder() const { return _placeholder; }

    bool IsFocused() const { return _focused; }
    // Focus as a tap would (the engine's input routing calls these).
    void Focus();
    // Ends editing (raising onEndEdit) and drops focus; nothing when not focused.
    void EndEdit();
    // Enter and Escape: the edit ends (onEndEdit), then onSubmit or onCancel.
    void Submit();
    void Cancel();

    // Typing into the field while focused, as the input routing delivers it.
    void Type(const std::string& utf8);
    void Backspace();

    void Awake() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Placement& where) override;
    bool ReceivesPointer() const override { return true; }

private:
    void Refresh();
    bool Accepts(const std::string& current, const std::string& codepoint) const;
    std::string _text;
    Label* _textLabel = nullptr;
    Label* _placeholder = nullptr;
    bool _focused = false;
};

}  // namespace engine
