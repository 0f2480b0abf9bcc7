#pragma once
// CatalogueReader: turns the JSON of catalogue assets into Weapon, Case, Config and LinksConfig records.
#include "data/Case.h"
#include "data/Config.h"
#include "data/LinksConfig.h"
#include "data/Weapon.h"

namespace engine {
class JsonReader;
}  // namespace engine

class CatalogueReader {
public:
    // A skin; its Id and CollectionName are left empty unless authored (Howl authors its collection).
    static Weapon ReadWeapon(const engine::JsonReader& json);
    static Case ReadCase(const engine::JsonReader& json);
    static ::Config ReadConfig(const engine::JsonReader& json);
    static LinksConfig ReadLinksConfig(const engine::JsonReader& json);
    // The first asset of the "Links" folder; an empty list when the folder holds none.
    static LinksConfig LoadLinks();
};
