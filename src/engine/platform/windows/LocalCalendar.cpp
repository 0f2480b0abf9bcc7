/*
 * Converts with localtime_s, which fills the caller's struct, not a shared one.
 */
#include "engine/platform/LocalCalendar.h"

namespace engine::platform {

std::tm LocalCalendar(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

}  // namespace engine::platform
