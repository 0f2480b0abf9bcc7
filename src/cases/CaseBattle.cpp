/*
 * Runs a case battle in two parts: a builder where rounds and opponents are chosen, and a show
 * that plays back a result already fixed. Begin charges the player, draws every skin, picks the
 * winner, and books drops and statistics before any strip moves. The show then alternates between
 * spinning and pausing: PlayRound starts the reels, ReelStopped counts them in, Update waits and
 * starts the next round or calls Finish. Nothing in the show changes who won or what is owned, so
 * it can be cut short at any moment.
 */
#include "cases/CaseBattle.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "cases/BattleDraw.h"
#include "cases/CasesPanel.h"
#include "cases/DropList.h"
#include "cases/OpeningBook.h"
#include "cases/StripReel.h"
#include "data/Data.h"
#include "data/ItemAt.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "stats/Statistics.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

// Seat n is entry n - 1 here, as seat 0 is the player.
const std::vector<CaseBattle::Opponent>& CaseBattle::Opponents() {
    static const std::vector<Opponent> opponents = {{"Marlow", 3}, {"Quill", 6}, {"Juniper", 9}};
    return opponents;
}

void CaseBattle::Awake() {
    RegisterInstance(this);
    _keys = GetEngine().OnKey.Subscribe([this](engine::InputEvent::Type key) {
        if (key == engine::InputEvent::Type::Space || key == engine::InputEvent::Type::Enter) Hurry();
    });
    // The battle was drawn and its drops owned when it was paid for: a quit only ends the show.
    _settle = GetEngine().OnSettle.Subscribe([this] {
        if (_phase == Phase::Spinning || _phase == Phase::Pausing) {
            // Finish accepts both phases, so it does not matter whether hurrying the reels has
            // already moved the battle on to its pause.
            for (Seat& seat : seats)
                if (seat.reel) seat.reel->Hurry();
            Finish();
        }
    });
}

void CaseBattle::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    _keys.Drop();
    _settle.Drop();
}

void CaseBattle::Start() {
    FillPicker();
    RefreshBuilder();
}

void CaseBattle::FillPicker() {
    if (!pickerContent || !pickerTile) return;
    // Clearing first lets the picker be filled again without doubled tiles. Cases without a price
    // are left out, matching the check in AddRound.
    pickerContent->DestroyChildren();
    for (Case* listed : CasesPanel::ListedCases())
        if (listed->CasePrice > 0) pickerTile(pickerContent, listed, [this, listed] { AddRound(listed); });
}

void CaseBattle::AddRound(Case* round) {
    // The same case may be added several times; each entry is a round of its own, paid for
    // separately.
    if (!round || round->CasePrice <= 0 || _rounds.size() >= MAX_ROUNDS) return;
    _rounds.push_back(round);
    RefreshBuilder();
}

void CaseBattle::RemoveRound(std::size_t index) {
    if (index >= _rounds.size()) return;
    // Later rounds move down one place, so the slot handlers need the rebinding that
    // RefreshBuilder does.
    _rounds.erase(_rounds.begin() + static_cast<std::ptrdiff_t>(index));
    RefreshBuilder();
}

void CaseBattle::SetOpponents(int count) {
    _opponents = std::clamp(count, 1, MAX_OPPONENTS);
    RefreshBuilder();
}

float CaseBattle::Price() const {
    double sum = 0;
    for (Case* round : _rounds) sum += round->CasePrice;
    return static_cast<float>(sum);
}

// Redraws the whole builder from _rounds, _opponents and the balance; the methods that change the
// first two call it afterwards.
void CaseBattle::RefreshBuilder() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool used = i < _rounds.size();
        Slot& slot = slots[i];
        if (slot.picture) {
            slot.picture->gameObject()->SetActive(used);
            if (used) slot.picture->sprite = _rounds[i]->CaseSprite;
        }
        if (slot.caption) slot.caption->SetText(used ? _rounds[i]->CaseName : "+");
        if (slot.button) {
            slot.button->interactable = used;
            // Without this each refresh would add one more handler, and one tap would remove
            // several rounds.
            slot.button->onClick.RemoveAllListeners();
            if (used) slot.button->onClick.AddListener([this, i] { RemoveRound(i); });
        }
    }
    for (std::size_t i = 0; i < opponentChips.size(); ++i)
        if (auto* face = opponentChips[i]->TargetGraphic())
            face->color = static_cast<int>(i) + 1 == _opponents ? _chipChosenColor : _chipColor;
    for (std::size_t i = 0; i < opponentViews.size(); ++i) {
        OpponentView& view = opponentViews[i];
        if (view.root) view.root->SetActive(static_cast<int>(i) < _opponents);
        if (i >= Opponents().size()) continue;
        if (view.name) view.name->SetText(Opponents()[i].name);
        if (view.avatar)
            if (const auto* picture = ItemAt(Data::Config.Avatars, Opponents()[i].avatar))
                view.avatar->sprite = *picture;
    }
    if (priceLabel) {
        priceLabel->SetText(_rounds.empty() ? "Add a case for each round"
                                            : "Total " + NumberText::Money(Price()));
        priceLabel->color =
            !_rounds.empty() && PlayerData::Money() < Price() ? _priceShortColor : _priceColor;
    }
    // Depends on the rounds alone: with too little money the button still works, and Begin answers
    // with the alert.
    if (startButton) startButton->interactable = !_rounds.empty();
}

std::string CaseBattle::SeatName(int seat) const {
    if (seat == 0) return "You";
    // A seat of -1, meaning no winner, wraps to a huge index and so gives an empty name.
    const auto index = static_cast<std::size_t>(seat - 1);
    return index < Opponents().size() ? Opponents()[index].name : "";
}

bool CaseBattle::Begin() {
    // A finished battle may be followed directly by a new one; only a running show blocks it.
    if (_phase != Phase::Idle && _phase != Phase::Done) return false;
    if (_rounds.empty()) return false;
    const float price = Price();
    if (PlayerData::Money() < price) {
        Alert::Show("Not enough money!");
        return false;
    }
    const int seatCount = 1 + _opponents;
    // The battle plays from its own copy, so later edits in the builder cannot shift the rounds
    // being shown.
    _playing = _rounds;
    PlayerData::Charge(StatSource::Battles, price);

    // Every draw of the battle at once, in one order: the skins, then each round's opening and prices,
    // then the tie's draw.
    const auto skins = BattleDraw::Skins(_playing, seatCount);
    // Three rounds against two opponents give three rows of up to three drops and three totals.
    _drops.assign(_playing.size(), {});
    _totals.assign(static_cast<std::size_t>(seatCount), 0.0);
    for (std::size_t r = 0; r < _playing.size(); ++r) {
        Case& round = *_playing[r];
        // Called once per round, not per seat; likewise only the player's skin goes through
        // OpeningBook::Dropped, while the opponents' are created directly.
        OpeningBook::Opened(round);
        for (int seat = 0; seat < seatCount; ++seat) {
            const WeaponPtr& skin = skins[r][static_cast<std::size_t>(seat)];
            if (!skin) continue;
            WeaponSavePtr drop = seat == 0 ? OpeningBook::Dropped(round, skin)
                                           : SkinInstances::InitWeaponSave(skin, false, false);
            // Totals add the price of the created drop, the same figure that ReelStopped later
            // adds to the display.
            _totals[static_cast<std::size_t>(seat)] += drop->Price;
            _drops[r].push_back(std::move(drop));
        }
    }
    _winner = BattleDraw::Winner(_totals, _tied);
    // Stays 0 after a loss, and is recorded so.
    double worth = 0;
    if (Won())
        for (const WeaponSavePtr& drop : AllDrops()) {
            // The drops join the inventory before the show starts, which is why ending it early
            // loses nothing.
            PlayerData::WeaponsList.push_back(drop);
            worth += drop->Price;
        }
    if (Statistics::Instance) {
        StatsRecord::Battle record;
        for (Case* round : _playing) record.cases.push_back(round->CaseName);
        for (int seat = 1; seat < seatCount; ++seat) record.opponents.push_back(SeatName(seat));
        record.totals = _totals;
        record.won = Won();
        record.paid = price;
        record.worth = worth;
        Statistics::Instance->Battle(std::move(record));
    }

    if (panel) panel->SetActive(true);
    // Covered whole by the battle: not drawn under it. Going back to it shows it again.
    if (back) back->gameObject()->SetActive(false);
    if (arrange) arrange(seatCount);
    for (int seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
        Seat& view = seats[static_cast<std::size_t>(seat)];
        if (view.name) view.name->SetText(SeatName(seat));
        if (view.crown) view.crown->gameObject()->SetActive(false);
        if (!view.avatar) continue;
        const int avatar =
            seat == 0 ? PlayerData::Save.AvatarIndex : Opponents()[static_cast<std::size_t>(seat - 1)].avatar;
        const auto* picture = ItemAt(Data::Config.Avatars, avatar);
        view.avatar->sprite = picture ? *picture : Data::Config.DefaultAvatar;
    }
    if (resultLabel) resultLabel->gameObject()->SetActive(false);
    if (tieLabel) tieLabel->gameObject()->SetActive(false);
    if (hintLabel) hintLabel->gameObject()->SetActive(true);
    if (takeButton) takeButton->gameObject()->SetActive(false);
    if (backButton) backButton->gameObject()->SetActive(false);
    // The displayed totals start at zero and catch up round by round, so they do not give the
    // result away.
    _shownTotals.assign(_totals.size(), 0.0);
    _round = 0;
    ShowTotals();
    PlayRound();
    return true;
}

std::vector<WeaponSavePtr> CaseBattle::AllDrops() const {
    std::vector<WeaponSavePtr> all;
    for (const auto& round : _drops) all.insert(all.end(), round.begin(), round.end());
    return all;
}

void CaseBattle::PlayRound() {
    _phase = Phase::Spinning;
    _stopped = 0;
    const auto& drops = _drops[static_cast<std::size_t>(_round)];
    if (roundLabel)
        roundLabel->SetText("Round " + std::to_string(_round + 1) + " of " + std::to_string(_playing.size()) +
                            ": " + _playing[static_cast<std::size_t>(_round)]->CaseName);
    // Used only for where each strip stops, between -0.4 and 0.4. The battle's own draws are
    // finished by now, so these cannot affect its outcome.
    auto& random = engine::Random::Shared();
    int running = 0;
    for (std::size_t seat = 0; seat < seats.size() && seat < drops.size(); ++seat) {
        if (!seats[seat].reel) continue;
        ++running;
        seats[seat].reel->Run(_playing[static_cast<std::size_t>(_round)], drops[seat]->Weapon, ROUND_TIME,
                              random.Range(-0.4f, 0.4f), [this] { ReelStopped(); });
    }
    if (AudioManager::Instance) StartRoutine(AudioManager::Instance->CaseOpenSFX());
    // Counts up from minus the number of reels: with three, the stops give -2, -1 and 0, and only
    // the last gets past the test in ReelStopped. With no reels the direct call below keeps the
    // battle moving.
    _stopped = -running;
    if (running == 0) ReelStopped();
}

void CaseBattle::ReelStopped() {
    // The phase test drops late calls, such as one arriving after Finish has ended the show.
    if (_phase != Phase::Spinning || ++_stopped < 0) return;
    const auto& drops = _drops[static_cast<std::size_t>(_round)];
    for (std::size_t seat = 0; seat < drops.size() && seat < _shownTotals.size(); ++seat)
        _shownTotals[seat] += drops[seat]->Price;
    ShowTotals();
    _phase = Phase::Pausing;
    _pauseLeft = ROUND_PAUSE;
}

void CaseBattle::Update(float dt) {
    if (_phase != Phase::Pausing) return;
    _pauseLeft -= dt;
    if (_pauseLeft > 0) return;
    // _round counts from 0: after the third of three rounds it becomes 3, and the battle finishes.
    if (++_round < static_cast<int>(_playing.size()))
        PlayRound();
    else
        Finish();
}

void CaseBattle::Hurry() {
    // Shortens only the spin; the pause after it runs its full length.
    if (_phase != Phase::Spinning) return;
    for (Seat& seat : seats)
        if (seat.reel) seat.reel->Hurry();
}

void CaseBattle::ShowTotals() {
    for (std::size_t seat = 0; seat < seats.size() && seat < _shownTotals.size(); ++seat)
        if (seats[seat].total) seats[seat].total->SetText(NumberText::Money(_shownTotals[seat]));
}

void CaseBattle::Finish() {
    // Makes a second call harmless, so the adverts below are counted once per battle.
    if (_phase == Phase::Done || _phase == Phase::Idle) return;
    _phase = Phase::Done;
    // Copied whole because a quit may arrive with rounds still unshown.
    _shownTotals = _totals;
    ShowTotals();
    if (hintLabel) hintLabel->gameObject()->SetActive(false);
    if (_winner >= 0 && static_cast<std::size_t>(_winner) < seats.size() &&
        seats[static_cast<std::size_t>(_winner)].crown)
        seats[static_cast<std::size_t>(_winner)].crown->gameObject()->SetActive(true);
    if (resultLabel) {
        resultLabel->gameObject()->SetActive(true);
        resultLabel->SetText(Won() ? "You won every drop!" : SeatName(_winner) + " wins the battle");
    }
    if (tieLabel && _tied.size() > 1) {
        // Tied seats 0, 1 and 3 read "You, Marlow and Juniper"; two seats get just the "and".
        std::string names;
        for (std::size_t i = 0; i < _tied.size(); ++i)
            names += (i == 0 ? "" : i + 1 == _tied.size() ? " and " : ", ") + SeatName(_tied[i]);
        tieLabel->SetText("A tie between " + names + ": a fresh draw chose " + SeatName(_winner));
        tieLabel->gameObject()->SetActive(true);
    }
    // Reports one action per round, the player's own openings, whoever won.
    if (AdManager::Instance)
        for (std::size_t i = 0; i < _playing.size(); ++i)
            AdManager::Instance->CheckForInterstitial(ACTION_VALUE);
    if (takeButton) {
        takeButton->gameObject()->SetActive(Won());
        takeButton->onClick.RemoveAllListeners();
        takeButton->onClick.AddListener([this] {
            // The first press leaves the Done phase, so a second press does nothing.
            if (_phase != Phase::Done) return;
            _phase = Phase::Idle;
            if (DropList::Instance)
                DropList::Instance->Show(AllDrops(), StatSource::Battles, back, "Battle won: your drops");
            else
                Leave();
        });
    }
    if (backButton) {
        backButton->gameObject()->SetActive(!Won());
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([this] { Leave(); });
    }
    // The balance has changed since the builder was last drawn, so the price colour may have to
    // change too.
    RefreshBuilder();
}

void CaseBattle::Leave() {
    // Idle tells Finish and the settle handler that no battle is left to end.
    _phase = Phase::Idle;
    if (panel) panel->SetActive(false);
    if (UIManager::Instance && back) UIManager::Instance->ChangeWindow(back);
}
