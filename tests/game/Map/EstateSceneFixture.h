#pragma once
// An estate shown through the real map loader on its scene ("Maps/Map_2000"
// or "Maps/Map_4000"): the estate's objects are made in place from estate
// entities of one cell, a region point stands on its own cell with a zoom of
// its own.

#include "game/Map/MapSceneFixture.h"

#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Map/UserMapObjectFactory.h"

#include <memory>
#include <string>

namespace test {

class EstateSceneFixture : public MapSceneFixture {
protected:
    static constexpr int ESTATE_AREA = 2000;
    static constexpr int ESTATE2_AREA = 4000;

    // The first estate of the current player, or a second estate of `owner`.
    UserMapEstate& Estate(int areaId = ESTATE_AREA, const std::string& owner = "me")
    {
        if (areaId == ESTATE_AREA && owner == "me") {
            return dynamic_cast<UserMapEstate&>(*(*Game::User->Maps)[ESTATE_AREA]);
        }
        if (_other == nullptr) {
            auto area = std::make_shared<Area>();
            area->Id = areaId;
            area->Type = areaId == ESTATE_AREA ? 2 : 4;
            _other = std::make_unique<UserMapEstate>(owner, area);
        }
        return *_other;
    }
    static std::shared_ptr<EntityEstate> EstateEntity(int id, const std::string& type)
    {
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = id;
        entity->ModelId = "estate_object_" + std::to_string(id);
        entity->Type = type;
        entity->SetSizeX(1);
        entity->SetSizeY(1);
        entity->Levels.insert_or_assign(1, std::make_shared<EntityEstateLevel>());
        entity->OnDeserialized();
        return entity;
    }
    // An object of the type on the cell, made by the estate's own factory.
    static std::shared_ptr<UserMapObjectEstate> Place(UserMap& map, int id, const std::string& type, IsoCell cell)
    {
        auto object = std::dynamic_pointer_cast<UserMapObjectEstate>(map.Factory().OfEntity(id, EstateEntity(800 + id, type)));
        object->SetPosition({cell.x, cell.y});
        map.SetMapObject(id, object);
        return object;
    }
    static void PlaceRegion(UserMap& map, int id, int region, IsoCell cell, float zoom)
    {
        auto point = Place(map, id, "region_point", cell);
        auto* camera = point->GetUserMapComponent<UserMapEstateRegionComponent>();
        camera->SetRegion(region);
        camera->CameraZoom = zoom;
    }
    static IsoViewPort& Camera() { return *Game::Map()->ViewPort; }

private:
    std::unique_ptr<UserMapEstate> _other;
};

} // namespace test
