#pragma once
// Forms: the kit's builders for the parts several screens share: a section's heading, the rows of a
// settings card, a text field and the question card that asks before an action.
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "scene/kit/Canvas.h"
#include "scene/kit/Theme.h"

namespace kit {

// A section's heading: small, quiet capitals over the card it names, indented a little from the card's
// left edge `left`. What it heads starts SectionHeadingSpace below its top.
inline constexpr float SectionHeadingSpace = 64;
engine::Label* MakeSectionHeading(engine::GameObject* parent, const std::string& name, float left, float top,
                                  float width, const std::string& text);

// A card of setting rows, the content's width at the margin, with a divider between each two rows.
inline constexpr float SettingRowHeight = 168;
float SettingRowTop(int index);
float SettingCardHeight(int rows);
engine::GameObject* MakeSettingCard(engine::GameObject* parent, const std::string& name, float top, int rows);

struct SettingRow {
    engine::GameObject* row = nullptr;
    engine::Button* button = nullptr;  // the whole row, when it is tapped as one
    engine::Label* hint = nullptr;
    Box control;  // the control on the right, in the row
};
// The index-th row of a setting card: a title and under it a hint, clear of a control `controlWidth` wide
// on the right (which the caller puts in `control`). `tappable`: the whole row is the button.
SettingRow MakeSettingRow(engine::GameObject* card, const std::string& name, int index,
                          const std::string& title, const std::string& hint, float controlWidth,
                          bool tappable = false);

// A text field on a rounded face with an accent underline: "<boxName>/<fieldName>" under the parent.
struct FieldLook {
    float textSize = theme::Body;
    float placeholderSize = 0;  // 0: the text's size
    bool bold = false;
    engine::Color face = theme::Surface;
    float trailing = 0;  // room kept clear at the right end (a unit after the number)
};
engine::InputField* MakeInputField(engine::GameObject* parent, const std::string& boxName,
                                   const std::string& fieldName, Box box, const std::string& placeholder,
                                   FieldLook look = {});

// A question over the whole canvas: a veil, and on a card the wrapped question over "Cancel" and the
// button that goes ahead, captioned `yes`. Hidden; while shown it takes every tap.
// Paths: "<name>/Card/Question", ".../CancelButton", ".../YesButton".
struct QuestionCard {
    engine::GameObject* panel = nullptr;
    engine::Label* question = nullptr;
    engine::Button* cancel = nullptr;
    engine::Button* yes = nullptr;
};
QuestionCard MakeQuestionCard(engine::GameObject* parent, const std::string& name, const std::string& yes,
                              engine::Color veil = theme::Cover);

}  // namespace kit
