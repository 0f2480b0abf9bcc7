#pragma once
// LocalTime: a local wall-clock date and time, with the "YYYY-MM-DD HH:MM:SS" text form of --now.
#include <chrono>
#include <optional>
#include <string>

namespace engine {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Reads "YYYY-MM-DD HH:MM:SS" (a real calendar date, 24-hour clock); nothing for any other text.
std::optional<LocalTime> ParseLocalTime(const std::string& text);
// Writes "YYYY-MM-DD HH:MM:SS", dropping the milliseconds.
std::string FormatLocalTime(LocalTime time);

}  // namespace engine
