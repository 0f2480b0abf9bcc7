#pragma once
// DemoListWindow: a second window holding a scrolling list of 100 rows made from one row template.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class Animator;
class ScrollView;
}  // namespace engine

class DemoListWindow : public engine::Component {
public:
    static constexpr int kRows = 100;

    void Awake() override;
    void Open();
    void Close();
    engine::ScrollView* List() const { return _list; }

    // The row template: a card with a rarity stripe, an icon, a name, the rarity and a price.
    static engine::GameObject* MakeRow(engine::GameObject* parent);

private:
    // Destroys the rows and makes them again from the template.
    void FillRows();

    engine::Animator* _animator = nullptr;
    engine::ScrollView* _list = nullptr;
};
