#pragma once
// Collected: the catalogue skins the player has ever received (the save's CollectorWeapons), each counted
// once and only while the catalogue still holds it; the collection book and its achievement count alike.
#include <string>
#include <unordered_set>

class Collected {
public:
    // The received Ids, as a set for lookups (may hold Ids the catalogue no longer has).
    static std::unordered_set<std::string> Received();
    // How many catalogue skins (Data::AllWeapons) are among the received ones.
    static int Count();
};
