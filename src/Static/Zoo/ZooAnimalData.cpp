/*
 * Derives an animal's species, texts and picture paths from its stored numbers, and maps its JSON
 * record. Names and portraits go by the animal's Id, while the background and species go by aType,
 * so animals of one species share a background.
 */
#include "Static/Zoo/ZooAnimalData.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"

bool ZooAnimalData::isChild() const
{
    return Gender != DAD && Gender != MOTHER;
}

std::shared_ptr<ZooAnimalType> ZooAnimalData::ZooType() const
{
    // Also null while the static data or its species catalogue is not loaded.
    return Game::Static && Game::Static->ZooTypes ? Game::Static->ZooTypes->Get(aType) : nullptr;
}

std::string ZooAnimalData::getBackPath() const
{
    return std::string(ANIMALS_BACK_PATH) + std::to_string(aType);
}

std::string ZooAnimalData::getImagePath(bool isLock) const
{
    // Id 12 gives "img/expedition/animals/island_animal_12", and "_shadow" is appended when
    // locked.
    auto path = std::string(ANIMALS_IMAGE_PATH) + std::to_string(Id);
    if (isLock) {
        path += SHADOW_FLAG;
    }
    return path;
}

std::string ZooAnimalData::Name() const
{
    return Game::Localize("island_animal_" + std::to_string(Id));
}

template <>
struct engine::json::Mapping<ZooAnimalData> {
    using T = ZooAnimalData;
    // The base class's fields are joined in front, so its keys are read too.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("subtype", &T::Gender), Field("type", &T::aType), Field("src_area", &T::AreaId),
            Field("prod_tm", &T::ChildInitTime), Field("need_anmls", &T::NeedAnmls),
            Field("prod_it_in", &T::ChildInitPrice), Field("prod_it_force", &T::ChildInitForcePrice),
            Field("need_act", &T::NeedActionId)));
};

template struct engine::json::RecordCodec<ZooAnimalData>;
