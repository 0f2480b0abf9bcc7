#pragma once
// CatalogueReader: turns the JSON of catalogue assets into Weapon, Case, Config and LinksConfig records.
#include "data/Case.h"
#include "data/Config.h"
#include "data/JsonReader.h"
#include "data/LinksConfig.h"
#include "data/Weapon.h"

class CatalogueReader {
public:
    // A skin; its Id and CollectionName are left empty unless authored (Howl authors its collection).
    static Weapon ReadWeapon(const JsonReader& json);
    static Case ReadCase(const JsonReader& json);
    static ::Config ReadConfig(const JsonReader& json);
    static LinksConfig ReadLinksConfig(const JsonReader& json);
    // The first asset of the "Links" folder; an empty list when the folder holds none.
    static LinksConfig LoadLinks();
};
