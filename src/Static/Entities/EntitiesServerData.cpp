/*
 * Splits the entity JSON into sections and reads each as the class its records need. A table pairs
 * a section key with a reader made for one class, and Read walks that table rather than the JSON,
 * so the result follows the table's order whatever order the file uses. Keys that the table lacks
 * are passed over. Every reader yields a map of Entity pointers, which lets sections of different
 * classes sit in one list. The Entities constructor then lays the sections over one another, so
 * for a repeated id the section later in the table wins.
 */
#include "Static/Entities/EntitiesServerData.h"

#include "Static/Entities/EntityAchieve.h"
#include "Static/Entities/EntityBorder.h"
#include "Static/Entities/EntityBush.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityField.h"
#include "Static/Entities/EntityHoneyFlower.h"
#include "Static/Entities/EntityIsland.h"
#include "Static/Entities/EntityMushroomGlade.h"
#include "Static/Entities/EntityOrangery.h"
#include "Static/Entities/EntityPeanutBush.h"
#include "Static/Entities/EntityPreset.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityRoad.h"
#include "Static/Entities/EntityShed.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityTruffelGlade.h"
#include "Static/Entities/EntityType.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Entities/EntityZooAviary.h"
#include "Utils/TypeName.h"

#include <array>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

using Records = CatalogueReader::RecordMap<Entity>;
using Reader = std::shared_ptr<Records> (*)(const std::optional<engine::json::Node>& section);

// Builds the records as Kind but returns them as Entity pointers. Every instantiation has the
// signature of Reader, which is what lets their addresses share one table.
template <class Kind>
std::shared_ptr<Records> ReadSection(const std::optional<engine::json::Node>& section)
{
    return CatalogueReader::ReadMap<Kind, Entity>(section, ShortTypeName(typeid(Kind)));
}

// One row of the table below. A row's place matters: an id found under both FIELD and PARTY ends
// up as the PARTY record. The array's size is written out and must change with the rows, since a
// spare slot would hold a null reader.
struct SectionKind {
    // A view that owns no text, so the key must outlive the table, as a string literal does.
    std::string_view Key;
    Reader Read;
};

// In the order the catalogue takes the sections in; "party" comes last.
constexpr std::array<SectionKind, 45> Kinds{{
    {EntityType::ACHIEVE, &ReadSection<EntityAchieve>},
    {EntityType::PRESET, &ReadSection<EntityPreset>},
    {EntityType::SILO, &ReadSection<EntitySilo>},
    {EntityType::SHED, &ReadSection<EntityShed>},
    {EntityType::PRODUCTION, &ReadSection<EntityProduction>},
    {EntityType::SPEED_UP_HOUSE, &ReadSection<EntitySpeedupHouse>},
    {EntityType::ISLAND, &ReadSection<EntityIsland>},
    {EntityType::ZOO_PRODUCTION, &ReadSection<Entity>},
    {EntityType::RACING, &ReadSection<Entity>},
    {EntityType::CONSUMER, &ReadSection<Entity>},
    {EntityType::PRODUCER, &ReadSection<Entity>},
    {EntityType::RACING_PRODUCTION, &ReadSection<Entity>},
    {EntityType::LOCATION, &ReadSection<Entity>},
    {EntityType::BORDER, &ReadSection<EntityBorder>},
    {EntityType::FIELD, &ReadSection<EntityField>},
    {EntityType::COTE, &ReadSection<EntityCote>},
    {EntityType::FRUIT_TREE, &ReadSection<EntityTree>},
    {EntityType::BUSH, &ReadSection<EntityBush>},
    {EntityType::BEE_HIVE_TREE, &ReadSection<EntityProduction>},
    {EntityType::HONEY_FLOWER, &ReadSection<EntityHoneyFlower>},
    {EntityType::MUSEUM, &ReadSection<Entity>},
    {EntityType::PET, &ReadSection<EntityProduction>},
    {EntityType::ACADEMY, &ReadSection<Entity>},
    {EntityType::REWARD_BOX, &ReadSection<Entity>},
    {EntityType::WORKERS_HOUSE, &ReadSection<EntityWorkerHouse>},
    {EntityType::HEDGEHOGS_HOUSE, &ReadSection<EntityProduction>},
    {EntityType::MUSHROOM_GLADE, &ReadSection<EntityMushroomGlade>},
    {EntityType::ORANGERY, &ReadSection<EntityOrangery>},
    {EntityType::BEAGLE, &ReadSection<Entity>},
    {EntityType::BEAGLE_CHEST, &ReadSection<Entity>},
    {EntityType::SQUIRRELS_HOUSE, &ReadSection<EntityProduction>},
    {EntityType::PEANUT_BUSH, &ReadSection<EntityPeanutBush>},
    {EntityType::WISH_TREE, &ReadSection<EntityWishDecor>},
    {EntityType::RUNNING_WHEEL, &ReadSection<EntityWishDecor>},
    {EntityType::DECOR_PET, &ReadSection<Entity>},
    {EntityType::DECOR, &ReadSection<Entity>},
    {EntityType::ROAD, &ReadSection<EntityRoad>},
    {EntityType::ZOO_AVIARY, &ReadSection<EntityZooAviary>},
    {EntityType::PAY_DECOR, &ReadSection<Entity>},
    {EntityType::HELICOPTER, &ReadSection<EntityProduction>},
    {"grillbar", &ReadSection<Entity>},
    {EntityType::PET_HOUSE, &ReadSection<EntityProduction>},
    {EntityType::DOGS_HOUSE, &ReadSection<EntityProduction>},
    {EntityType::TRUFFEL_GLADE, &ReadSection<EntityTruffelGlade>},
    {EntityType::PARTY, &ReadSection<Entity>},
}};

} // namespace

EntitiesServerData EntitiesServerData::Read(const engine::json::Value& tree)
{
    return Read(engine::json::Node(tree));
}

EntitiesServerData EntitiesServerData::Read(const engine::json::Node& tree)
{
    // Checked before the lookups below, which find sections by key and so need an object.
    if (!tree.IsObject()) {
        CatalogueReader::ThrowIfAny("EntitiesServerData", {{"", "expected object"}});
    }
    EntitiesServerData data;
    for (const auto& kind : Kinds) {
        auto found = tree.Find(kind.Key);
        // A missing or null section adds no entry, so the list can be shorter than the table.
        if (found && !found->IsNull()) {
            // The key stored here later becomes the Type of each record in the section.
            data.Sections.push_back({kind.Key, kind.Read(found)});
        }
    }
    return data;
}
