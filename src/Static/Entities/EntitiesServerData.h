#pragma once
// "entity.json": one section per entity kind, each a map of id to record read
// as that section's class. Sections are kept in the order the catalogue takes
// them in, which decides the record kept when one id stands in two sections.

#include "Static/CatalogueReader.h"
#include "Static/Entities/Entity.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <memory>
#include <string_view>
#include <vector>

struct EntitiesServerData {
    struct Section {
        std::string_view Key;
        std::shared_ptr<CatalogueReader::RecordMap<Entity>> Records;
    };

    // Missing sections are left out. Throws StaticDataReadException (logged)
    // when the file or a section does not convert.
    static EntitiesServerData Read(const engine::json::Value& tree);
    static EntitiesServerData Read(const engine::json::Node& tree);

    std::vector<Section> Sections;
};
