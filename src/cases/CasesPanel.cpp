/*
 * Drives two screens: a menu of free cases, paid cases or battles, and the info screen of the case
 * tapped there. ShowMenu builds the list, and each entry's callback leads to ShowInfoAboutCase,
 * which binds the open and advert buttons to that case. _shownCase and _openCount are the shared
 * state from which the price text, its colour and the opening itself are worked out.
 */
#include "cases/CasesPanel.h"

#include <utility>

#include "ads/AdManager.h"
#include "cases/CaseOddsView.h"
#include "cases/CaseOpen.h"
#include "cases/CaseWeaponViewer.h"
#include "cases/CollectionIndex.h"
#include "cases/MenuCaseViewer.h"
#include "cases/MultiOpen.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "ui/UIManager.h"

// CaseOpen reaches the panel through this instance to refresh the check marks when a strip ends.
void CasesPanel::Awake() { RegisterInstance(this); }

void CasesPanel::Start() {
    ShowFreeCases();
    // The special cases are looked at and set aside: they never join the list.
    (void)Data::CasesIn("SpecialCases");
}

void CasesPanel::ShowFreeCases() { ShowMenu(FREE_MENU); }

void CasesPanel::ShowPaidCases() { ShowMenu(PAID_MENU); }

void CasesPanel::ShowBattles() { ShowMenu(BATTLE_MENU); }

// The pointers are borrowed from the loaded data, which keeps ownership; "NewCases" come first in
// the list.
std::vector<Case*> CasesPanel::ListedCases() {
    std::vector<Case*> cases;
    for (const char* folder : {"NewCases", "Cases"})
        for (const auto& loaded : Data::CasesIn(folder)) cases.push_back(loaded.get());
    return cases;
}

// Choosing the menu already shown does nothing, so its list and scroll position stay as they are.
void CasesPanel::ShowMenu(int menu) {
    if (currentMenu == menu) return;
    currentMenu = menu;
    // A line's index is its menu number, so exactly the chosen one is lit.
    for (std::size_t i = 0; i < menuLines.size(); ++i)
        if (menuLines[i]) menuLines[i]->SetActive(static_cast<int>(i) == menu);
    const bool battles = menu == BATTLE_MENU;
    if (battlePanel) battlePanel->SetActive(battles);
    if (menuScroll) menuScroll->gameObject()->SetActive(!battles);
    // The case list stays built but hidden; going back to a case menu rebuilds it.
    if (battles) {
        if (onShowBattles) onShowBattles();
        return;
    }

    const std::vector<Case*> cases = ListedCases();
    // Cleared along with the views, so no entry points to a destroyed one.
    menuCasesDictionary = {};
    menuCases->DestroyChildren();
    for (Case* listed : cases) {
        const bool free = listed->CasePrice <= 0;
        // The free menu skips paid cases and the paid menu skips free ones.
        if (free != (menu == FREE_MENU)) continue;
        auto* view = menuCaseTemplate(menuCases)->GetComponent<MenuCaseViewer>();
        menuCasesDictionary[listed] = view;
        view->InitializeMenuCase(listed, [this, listed] { ShowInfoAboutCase(listed); });
    }
    if (menuScroll) menuScroll->ScrollToStart();
}

// Sets the colour alone; ShowPrice sets the text. Money equal to the total is enough, as in
// OpenCase, and a free case is never short.
void CasesPanel::RefreshPrice() {
    if (!price || !_shownCase) return;
    const float total = _shownCase->CasePrice * static_cast<float>(_openCount);
    const bool short_ = _shownCase->CasePrice > 0 && PlayerData::Money() < total;
    price->color = short_ ? _priceShortColor : _priceColor;
}

// A count that is not in OPEN_COUNTS becomes 1.
void CasesPanel::SetOpenCount(int count) {
    _openCount = 1;
    for (int allowed : OPEN_COUNTS)
        if (allowed == count) _openCount = count;
    // Buttons pair with OPEN_COUNTS by index, so they must follow its order and not outnumber it.
    for (std::size_t i = 0; i < countButtons.size(); ++i)
        if (auto* face = countButtons[i]->TargetGraphic())
            face->color = OPEN_COUNTS[i] == _openCount ? _countChosenColor : _countColor;
    ShowPrice();
    RefreshPrice();
}

void CasesPanel::ShowPrice() {
    if (!price || !_shownCase) return;
    const bool paid = _shownCase->CasePrice > 0;
    price->SetText(paid ? NumberText::Money(_shownCase->CasePrice * static_cast<float>(_openCount)) : "Open");
}

void CasesPanel::RefreshCollection() {
    if (collectionCaption && _shownCase)
        collectionCaption->SetText(CollectionIndex::CaseCaption(*_shownCase));
}

void CasesPanel::ShowInfoAboutCase(Case* currentCase) {
    const bool paid = currentCase->CasePrice > 0;
    if (title) title->SetText("Open the Case \"" + currentCase->CaseName + "\"");
    if (caseIcon) caseIcon->sprite = currentCase->CaseSprite;
    _shownCase = currentCase;
    // Runs after _shownCase is set, because the price methods read it. Passing the current count
    // keeps the player's choice from one case to the next.
    SetOpenCount(_openCount);
    RefreshCollection();

    if (openButton) {
        // Without this, the handlers of cases viewed earlier would fire too.
        openButton->onClick.RemoveAllListeners();
        openButton->onClick.AddListener([this, currentCase] {
            // The count is read at the tap, so a later change still applies. Without a MultiOpen
            // instance, a larger count opens a single case.
            if (_openCount > 1 && MultiOpen::Instance)
                MultiOpen::Instance->Open(currentCase, _openCount);
            else if (CaseOpen::Instance)
                CaseOpen::Instance->OpenCase(currentCase, false);
        });
    }
    // A free case offers no advert opening.
    if (adButton) adButton->gameObject()->SetActive(paid);
    if (adInfo) adInfo->gameObject()->SetActive(paid);
    if (paid && adButton) {
        adButton->onClick.RemoveAllListeners();
        adButton->onClick.AddListener([this, currentCase] { WatchAdvertForCase(currentCase); });
    }

    caseWeaponDictionary = {};
    // The catalogue's own array: the advert-rewarded odds read its first skin afterwards.
    SortByRarity(currentCase->Weapons);
    // Must follow the sort, since the advert odds depend on which skin is first.
    if (oddsView) oddsView->Show(*currentCase, paid);
    caseContent->DestroyChildren();
    for (const WeaponPtr& skin : currentCase->Weapons) {
        auto* view = caseWeaponTemplate(caseContent)->GetComponent<CaseWeaponViewer>();
        caseWeaponDictionary[skin.get()] = view;
        view->InitializeCaseWeapon(skin);
    }
    if (caseScroll) caseScroll->ScrollToStart();
    // The window changes once its content is filled.
    UIManager::Instance->ChangeWindow(_caseViewWindow);
}

// Sorts in place by swapping neighbours, lowest rarity first: 3, 1, 2 becomes 1, 2, 3 in one pass.
// Equal rarities are not swapped, so they keep their order. Writing i + 1 < length avoids unsigned
// wraparound on an empty list.
void CasesPanel::SortByRarity(std::vector<WeaponPtr>& weapons) {
    const std::size_t length = weapons.size();
    for (std::size_t i = 0; i + 1 < length; ++i)
        for (std::size_t j = 0; j + 1 < length - i; ++j)
            if (weapons[j]->Rarity > weapons[j + 1]->Rarity) std::swap(weapons[j], weapons[j + 1]);
}

// Updates the tiles already built, without rebuilding the info screen.
void CasesPanel::SetCheckmarks() {
    if (!caseContent) return;
    for (int i = 0; i < caseContent->ChildCount(); ++i)
        if (auto* view = caseContent->GetChild(i)->GetComponent<CaseWeaponViewer>()) view->SetCheckmark();
}

// Starts the advert and opens nothing itself; the case is passed on by its CollectionName, not by
// pointer.
void CasesPanel::WatchAdvertForCase(Case* currentCase) {
    if (currentCase && AdManager::Instance)
        AdManager::Instance->LoadAndShowRewarded(currentCase->CollectionName, AdReward::Case);
}
