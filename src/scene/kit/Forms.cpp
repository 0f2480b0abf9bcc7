/*
 * Assembles the basic panels, labels and buttons into settings cards, text fields and a modal
 * question. A settings card is made first, for a known number of rows, and its rows are then added
 * by index; both take their heights from SettingRowTop, which keeps the dividers between the rows.
 * The builders attach no listeners: they return the parts that the caller fills and connects.
 */
#include "scene/kit/Forms.h"

#include "scene/kit/Kit.h"

namespace kit {

using engine::GameObject;

namespace {

constexpr float kRowPad = 48;           // a setting row's text and control from the card's edges
constexpr float kFieldPad = 28;         // a field's text from the face's edges
constexpr float kQuestionHeight = 560;  // the question card

}  // namespace

engine::Label* MakeSectionHeading(GameObject* parent, const std::string& name, float left, float top,
                                  float width, const std::string& text) {
    return MakeLabel(parent, name, {left + 8, top, width, 56}, text, theme::Small, theme::TextSecondary, true,
                     engine::HAlign::Left);
}

// Each row takes its 168 units plus 2 for the divider, so the tops are 0, 170, 340 and so on.
float SettingRowTop(int index) { return static_cast<float>(index) * (SettingRowHeight + 2); }

// The top of the row after the last one, less the divider that would precede it: three rows give
// 510 - 2 = 508. It needs at least one row, since zero would give -2.
float SettingCardHeight(int rows) { return SettingRowTop(rows) - 2; }

GameObject* MakeSettingCard(GameObject* parent, const std::string& name, float top, int rows) {
    GameObject* card = MakePanel(parent, name, {theme::Margin, top, ContentWidth, SettingCardHeight(rows)},
                                 theme::Surface, 32)
                           ->gameObject();
    // Divider i fills the two units just above row i, so the first covers 168 to 170. The first is
    // named plain "Divider" and the next "Divider2", which matters to lookups by name.
    for (int i = 1; i < rows; ++i)
        MakePanel(card, i == 1 ? std::string("Divider") : "Divider" + std::to_string(i),
                  {kRowPad, SettingRowTop(i) - 2, ContentWidth - 2 * kRowPad, 2}, theme::Edge);
    return card;
}

SettingRow MakeSettingRow(GameObject* card, const std::string& name, int index, const std::string& title,
                          const std::string& hint, float controlWidth, bool tappable) {
    SettingRow made;
    const Box box{0, SettingRowTop(index), ContentWidth, SettingRowHeight};
    // A tappable row needs a graphic for its button, so it becomes a panel with zero alpha that
    // lets the card show through. A plain row has no image, and its `button` stays null.
    if (tappable) {
        engine::Image* background = MakePanel(card, name, box, theme::WithAlpha(theme::Surface, 0), 32);
        made.row = background->gameObject();
        made.button = made.row->AddComponent<engine::Button>();
        made.button->SetTargetGraphic(background);
    } else {
        made.row = MakeObject(card, name, box);
    }
    // The box is in the row's own coordinates, so the control must be made as a child of `row`. It
    // is centred vertically and ends 48 units from the right edge: a control 200 wide starts at
    // 984 - 48 - 200 = 736. The texts stop one gap before it.
    made.control = {ContentWidth - kRowPad - controlWidth, (SettingRowHeight - theme::TouchMin) / 2,
                    controlWidth, theme::TouchMin};
    const float textWidth = made.control.x - theme::Gap - kRowPad;
    MakeLabel(made.row, "Title", {kRowPad, 28, textWidth, 64}, title, theme::Body, theme::Text, true,
              engine::HAlign::Left);
    made.hint = MakeLabel(made.row, "Hint", {kRowPad, 92, textWidth, 48}, hint, theme::Small,
                          theme::TextSecondary, false, engine::HAlign::Left);
    return made;
}

engine::InputField* MakeInputField(GameObject* parent, const std::string& boxName,
                                   const std::string& fieldName, Box box, const std::string& placeholder,
                                   FieldLook look) {
    GameObject* face = MakePanel(parent, boxName, box, look.face, 28)->gameObject();
    MakePanel(face, "Underline", {kFieldPad, box.h - 20, box.w - 2 * kFieldPad, 4}, theme::Accent, 2);
    // `trailing` shortens only the typing area; the underline made above keeps the full padded
    // width.
    auto* field = MakeObject(face, fieldName, {kFieldPad, 0, box.w - 2 * kFieldPad - look.trailing, box.h})
                      ->AddComponent<engine::InputField>();
    field->textLabel()->fontSize = look.textSize;
    field->textLabel()->bold = look.bold;
    field->textLabel()->hAlign = engine::HAlign::Left;
    field->placeholder()->SetText(placeholder);
    field->placeholder()->fontSize = look.placeholderSize > 0 ? look.placeholderSize : look.textSize;
    field->placeholder()->color = theme::TextDisabled;
    field->placeholder()->hAlign = engine::HAlign::Left;
    return field;
}

QuestionCard MakeQuestionCard(GameObject* parent, const std::string& name, const std::string& yes,
                              engine::Color veil) {
    QuestionCard made;
    made.panel = MakePanel(parent, name, FullCanvas, veil)->gameObject();
    // Keeps taps from reaching the screen under the veil while the question is open.
    made.panel->blocksInput = true;
    GameObject* card =
        MakePanel(made.panel, "Card",
                  {theme::Margin, (CanvasHeight - kQuestionHeight) / 2, ContentWidth, kQuestionHeight},
                  theme::Surface, 32)
            ->gameObject();
    // The text starts empty, and the caller sets it before showing the panel. It wraps because a
    // question can be longer than one line of the card.
    made.question = MakeLabel(card, "Question", {theme::Margin, 56, ContentWidth - 2 * theme::Margin, 240},
                              "", theme::Heading, theme::Text, true);
    made.question->wrap = true;
    // The "yes" spec names no style and so takes ButtonSpec's default, Primary, which sets it
    // apart from the secondary "Cancel".
    const ButtonPair answers =
        MakeButtonPair(card,
                       {theme::Margin, kQuestionHeight - theme::Margin - theme::ActionHeight,
                        ContentWidth - 2 * theme::Margin, theme::ActionHeight},
                       theme::Margin, {"CancelButton", "Cancel", ButtonStyle::Secondary}, {"YesButton", yes});
    made.cancel = answers.left;
    made.yes = answers.right;
    // Hidden once fully built. Showing it, and hiding it again after either answer, is up to the
    // caller, as neither button has a listener yet.
    made.panel->SetActive(false);
    return made;
}

}  // namespace kit
