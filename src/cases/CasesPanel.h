#pragma once
// CasesPanel: the case browser: the free, paid and battle tabs of the case list and a case's info screen.
#include <functional>
#include <map>
#include <vector>

#include "data/Case.h"
#include "data/Weapon.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

class CaseOddsView;
class CaseWeaponViewer;
class MenuCaseViewer;

class CasesPanel : public engine::Component, public engine::SingleInstance<CasesPanel> {
public:
    static constexpr int FREE_MENU = 0, PAID_MENU = 1, BATTLE_MENU = 2;
    static constexpr int OPEN_COUNTS[] = {1, 2, 3, 5};

    int currentMenu = -1;  // the tab shown; -1 before the first
    std::map<Case*, MenuCaseViewer*> menuCasesDictionary;
    std::map<Weapon*, CaseWeaponViewer*> caseWeaponDictionary;

    // Set by the scene.
    engine::Label* title = nullptr;
    engine::Label* price = nullptr;
    engine::Template caseWeaponTemplate;  // one CaseWeaponViewer, placed by its index in caseContent
    engine::GameObject* caseContent = nullptr;
    engine::Image* caseIcon = nullptr;
    WindowBase* _caseViewWindow = nullptr;
    std::vector<engine::GameObject*> menuLines;  // underline of each tab: 0 free, 1 paid, 2 battles
    engine::Button* openButton = nullptr;
    engine::Button* adButton = nullptr;
    engine::Label* adInfo = nullptr;
    engine::GameObject* menuCases = nullptr;
    engine::Template menuCaseTemplate;  // one MenuCaseViewer with a Button, placed by its index in menuCases
    // Optional: the scroll views of the two lists, brought back to their start when refilled.
    engine::ScrollView* menuScroll = nullptr;
    engine::ScrollView* caseScroll = nullptr;
    // Optional: the price's colour when the balance covers it and when it does not (the open button
    // still answers, with the alert).
    engine::Color _priceColor{255, 255, 255, 255};
    engine::Color _priceShortColor{255, 255, 255, 255};
    CaseOddsView* oddsView = nullptr;            // optional: the info screen's odds and value panel
    engine::Label* collectionCaption = nullptr;  // optional: "Collection 7 / 13" of the shown case
    // Optional: the battle builder, shown in place of the list on the battle tab.
    engine::GameObject* battlePanel = nullptr;
    std::function<void()> onShowBattles;
    // Optional: the "x1" ... "x5" choices beside the open button, one per OPEN_COUNTS, and their faces'
    // colours when chosen and not.
    std::vector<engine::Button*> countButtons;
    engine::Color _countColor{255, 255, 255, 255};
    engine::Color _countChosenColor{255, 255, 255, 255};

    void ShowFreeCases();
    void ShowPaidCases();
    void ShowBattles();
    // How many of the shown case the open button opens at once; the price follows.
    void SetOpenCount(int count);
    int OpenCount() const { return _openCount; }
    void ShowInfoAboutCase(Case* currentCase);
    // Stable bubble sort by ascending rarity, in place.
    static void SortByRarity(std::vector<WeaponPtr>& weapons);
    void SetCheckmarks();
    // Colours the shown case's price by whether the balance covers it (the info screen calls it each
    // time it opens).
    void RefreshPrice();
    // Writes the shown case's completion into collectionCaption (the info screen calls it each time it
    // opens, so a drop just received counts).
    void RefreshCollection();
    Case* ShownCase() const { return _shownCase; }

    // The cases of the list in order: "NewCases" first, then "Cases".
    static std::vector<Case*> ListedCases();

    void Awake() override;
    void Start() override;

private:
    void ShowMenu(int menu);
    Case* _shownCase = nullptr;
    int _openCount = 1;
    void ShowPrice();
    // A rewarded advert that, watched to the end, opens the case free with the better odds.
    void WatchAdvertForCase(Case* currentCase);
};
