#pragma once
// GameStatus: the result of one upgrader game as kept in the history.
#include <cstdint>

enum class GameStatus : std::int32_t { None = 0, Win = 1, Lose = 2 };
