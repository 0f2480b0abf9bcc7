/*
 * Fills and switches the book's two pages, the list of cases and one case's skins. ShowList
 * rebuilds the index before drawing, while ShowCase draws from the index already held, so one must
 * have been built first: OpenCase does that itself, and a row's button exists only after ShowList
 * has. _shownCase records which page is up, null meaning the list, and the filter toggle redraws
 * by it.
 */
#include "cases/CollectionBook.h"

#include <string>

#include "cases/CollectionCaseViewer.h"
#include "cases/CollectionSkinViewer.h"
#include "ui/UIManager.h"

void CollectionBook::Awake() { RegisterInstance(this); }

// Replaces the whole index, so a page pointer or reference taken from the old one must not be used
// after this call.
void CollectionBook::Rebuild() {
    _index = CollectionIndex::Build();
    if (_total)
        _total->SetText("Collected " + std::to_string(_index.received) + " / " +
                        std::to_string(_index.total));
    if (_totalBar) {
        // With no skins at all the range would be 0 to 0, so its upper end is kept at 1 or more.
        _totalBar->SetRange(0, static_cast<float>(_index.total > 0 ? _index.total : 1));
        _totalBar->SetValueWithoutNotify(static_cast<float>(_index.received));
    }
}

void CollectionBook::Open(WindowBase* from) {
    // Coming back from the book to the book itself would leave no way out.
    if (from != _window) _returnTo = from;
    if (UIManager::Instance && _window && UIManager::Instance->GetCurrent() != _window)
        UIManager::Instance->ChangeWindow(_window);
}

void CollectionBook::OpenBook(WindowBase* from) {
    Open(from);
    ShowList();
}

void CollectionBook::OpenCase(const Case* shown, WindowBase* from) {
    Open(from);
    Rebuild();
    ShowCase(shown);
}

void CollectionBook::ShowList() {
    Rebuild();
    _shownCase = nullptr;
    if (_casePage) _casePage->SetActive(false);
    if (_listPage) _listPage->SetActive(true);
    if (!_caseRows || !_caseRowTemplate) return;
    _caseRows->DestroyChildren();
    for (const CollectionPage& page : _index.pages) {
        // A page at 13 of 13 is skipped and one at 7 of 13 stays; a case without skins, 0 of 0, is
        // skipped too.
        if (_missingOnly && page.received == page.Total()) continue;
        engine::GameObject* row = _caseRowTemplate(_caseRows);
        if (auto* view = row->GetComponent<CollectionCaseViewer>()) view->Show(page);
        if (auto* button = row->GetComponent<engine::Button>()) {
            // The listener captures the case, not the page, because the page lives in _index and
            // goes with the next Rebuild.
            const Case* source = page.source;
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, source] { ShowCase(source); });
        }
    }
    if (_listScroll) _listScroll->ScrollToStart();
}

void CollectionBook::ShowCase(const Case* shown) {
    const CollectionPage* page = _index.PageOf(shown);
    // Null, or a case outside the book, has no page and leads to the list.
    if (!page) return ShowList();
    _shownCase = shown;
    if (_listPage) _listPage->SetActive(false);
    if (_casePage) _casePage->SetActive(true);
    if (_caseTitle) _caseTitle->SetText(shown->CaseName);
    if (_caseCount)
        _caseCount->SetText(std::to_string(page->received) + " / " + std::to_string(page->Total()));
    if (!_skinCells || !_skinCellTemplate) return;
    _skinCells->DestroyChildren();
    for (const CollectionEntry& entry : page->skins) {
        if (_missingOnly && entry.received) continue;
        if (auto* view = _skinCellTemplate(_skinCells)->GetComponent<CollectionSkinViewer>())
            view->Show(entry);
    }
    if (_nothingMissing) _nothingMissing->SetActive(_skinCells->ChildCount() == 0);
    if (_skinScroll) _skinScroll->ScrollToStart();
}

void CollectionBook::ToggleMissingOnly() {
    _missingOnly = !_missingOnly;
    if (_filterCaption) _filterCaption->SetText(_missingOnly ? "Show all" : "Missing only");
    if (_shownCase)
        ShowCase(_shownCase);
    else
        ShowList();
}

void CollectionBook::Back() {
    if (!UIManager::Instance) return;
    WindowBase* target = _returnTo ? _returnTo : UIManager::Instance->_homeWindow;
    // The way back is used once: another Back without a new Open goes to the home window.
    _returnTo = nullptr;
    if (target) UIManager::Instance->ChangeWindow(target);
}
