#pragma once
// ThirdQuestType: which play event reaches a battlepass level's third quest.
#include <cstdint>
#include <variant>

struct Weapon;

enum class ThirdQuestType : std::int32_t { Roullette = 0, Crash = 1, Contract = 2 };

// What the third quest is told: the net profit of a roulette win or crash cash-out, or the catalogue
// record of a contract's resulting skin.
using ThirdQuestValue = std::variant<float, const Weapon*>;
