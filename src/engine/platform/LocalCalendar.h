#pragma once
// LocalCalendar: a moment as the calendar and clock of the system's own time zone read it.
#include <ctime>

namespace engine::platform {

std::tm LocalCalendar(std::time_t moment);

}  // namespace engine::platform
