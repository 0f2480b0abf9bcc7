#pragma once
// ListRows: a long list that holds only the rows in view. A few row objects under a scroll view's content
// are each bound to the list index they show and placed where it lies; two empty markers at the first and
// last index give the scroll view the whole list's extent. Showing 200,000 skins costs what showing 15 does.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

class ListRows : public engine::Component {
public:
    // `make` builds a bare row under the content; `bind` fills a row for a list index (rows are reused, so it
    // sets everything the row shows and replaces its click handlers).
    using Bind = std::function<void(engine::GameObject* row, std::size_t index)>;
    ListRows(engine::ScrollView* scroll, float rowHeight, float pitch, engine::Template make, Bind bind)
        : _scroll(scroll),
          _rowHeight(rowHeight),
          _pitch(pitch),
          _make(std::move(make)),
          _bind(std::move(bind)) {}

    // The list now has `count` rows (new contents): every row in view is bound again at once.
    void Show(std::size_t count);
    std::size_t Count() const { return _count; }
    // The row object showing `index`, if it is in view.
    engine::GameObject* RowAt(std::size_t index) const;

    void Update(float dt) override;

private:
    static constexpr std::size_t kSpare = 3;  // rows beyond each edge, so a scroll never shows an empty one
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    void Fill(bool rebind);
    void Place(engine::GameObject* obj, std::size_t index) const;

    engine::ScrollView* _scroll;
    float _rowHeight, _pitch;
    engine::Template _make;
    Bind _bind;
    std::size_t _count = 0;
    std::vector<engine::GameObject*> _rows;
    std::vector<std::size_t> _bound;  // the index each row shows, kNone when hidden
    engine::GameObject* _top = nullptr;
    engine::GameObject* _end = nullptr;
};
