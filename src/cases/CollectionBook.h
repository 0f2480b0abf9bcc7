#pragma once
// CollectionBook: the collection book: the list of cases with their completion and the total, and a
// case's page of every skin, received or still to hunt. Reached from a case's screen and the profile.
#include "cases/CollectionIndex.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/SingleInstance.h"
#include "engine/Slider.h"
#include "ui/WindowBase.h"

class CollectionBook : public engine::Component, public engine::SingleInstance<CollectionBook> {
public:
    // Set by the scene.
    WindowBase* _window = nullptr;
    engine::Label* _total = nullptr;  // "Collected 120 / 333"
    engine::Slider* _totalBar = nullptr;
    engine::GameObject* _listPage = nullptr;
    engine::GameObject* _caseRows = nullptr;
    engine::Template _caseRowTemplate;  // a CollectionCaseViewer with a Button, placed by its index
    engine::ScrollView* _listScroll = nullptr;
    engine::GameObject* _casePage = nullptr;
    engine::Label* _caseTitle = nullptr;
    engine::Label* _caseCount = nullptr;
    engine::GameObject* _skinCells = nullptr;
    engine::Template _skinCellTemplate;  // a CollectionSkinViewer, placed by its index
    engine::ScrollView* _skinScroll = nullptr;
    engine::Label* _filterCaption = nullptr;        // "Missing only" / "Show all"
    engine::GameObject* _nothingMissing = nullptr;  // shown on a page the filter leaves empty

    // Opens the book on its list of cases; its back button returns to `from` (home when null).
    void OpenBook(WindowBase* from);
    // Opens the book on one case's page.
    void OpenCase(const Case* shown, WindowBase* from);
    // The list of cases, rebuilt from the state as it is now.
    void ShowList();
    void ShowCase(const Case* shown);
    // Back to the window the book was opened from.
    void Back();
    // Shows only what is still to hunt (skins never received, cases not complete), or everything again.
    void ToggleMissingOnly();
    bool MissingOnly() const { return _missingOnly; }

    const CollectionIndex& Index() const { return _index; }
    const Case* ShownCase() const { return _shownCase; }

    void Awake() override;

private:
    void Rebuild();
    void Open(WindowBase* from);
    CollectionIndex _index;
    const Case* _shownCase = nullptr;
    WindowBase* _returnTo = nullptr;
    bool _missingOnly = false;
};
