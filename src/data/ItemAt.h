#pragma once
// ItemAt: an entry of an authored list by an index that may come from a save; none outside the list.
#include <cstddef>
#include <vector>

template <class T>
const T* ItemAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}
template <class T>
T* ItemAt(std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}
