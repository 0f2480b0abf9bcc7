#pragma once
// LocalTime: a local wall-clock date and time as the device reports it; its text form is the game's
// (data/DateText), not the platform layer's.
#include <chrono>

namespace engine {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

}  // namespace engine
