/*
 * Sets an animal up in two stages: Init gives it a random-walking logic at a random speed, and
 * SetAnimal then loads the model named by the record. The walk cannot really begin until the model
 * has come, so the load callback starts it again. A failed or empty load ends in the placeholder
 * figure.
 */
#include "Map/MapObjects/Zoo/AviaryAnimal.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/Zoo/AviaryAnimalMoveLogic.h"
#include "Map/MapPlaceholders.h"
#include "Static/Zoo/ZooAnimalData.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

void AviaryAnimal::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    auto logic = std::make_unique<AviaryAnimalMoveLogic>(getSpeed(), true);
    // Taken before the move below, which empties the unique_ptr but leaves the object in place, so
    // walk can still be used afterwards.
    AviaryAnimalMoveLogic& walk = *logic;
    SetMovableLogic(std::move(logic));
    walk.SetIsRandomMoving(true);
    SetIsTouchAvailable(false);
    SortingGroup = GetComponent<engine::SortingGroup>();
}

float AviaryAnimal::getSpeed()
{
    // A draw of 0.5 gives 3 + 4 * 0.5 = 5.
    const float r = Random ? Random() : engine::Random::Unit();
    return MIN_SPEED + SPEED_RANGE * r;
}

void AviaryAnimal::SetAnimal(std::shared_ptr<::ZooAnimalData> animal)
{
    ZooAnimalData = std::move(animal);
    MapBase* map = GetComponentInParent<MapBase>(true);
    // The record is kept even without a map, but then no model is loaded; the animal has to be
    // under a MapBase before this call.
    if (ZooAnimalData == nullptr || map == nullptr) {
        return;
    }
    GetGameObject().SetName("AviaryAnimal " + std::to_string(ZooAnimalData->Id));
    engine::Handle<AviaryAnimal> self(this);
    map->AssetManagerLocal.Create("Entities/" + ZooAnimalData->ModelId)
        .Then([self](const engine::Handle<engine::GameObject>& model) {
            AviaryAnimal* shown = self.Get();
            // The animal went away during the load, so nobody would own the model: it is destroyed
            // here.
            if (shown == nullptr || shown->Disposed) {
                if (model) {
                    engine::Object::Destroy(model.Get());
                }
                return;
            }
            if (!model) {
                shown->ShowPlaceholder();
                return;
            }
            shown->SetContent(model.Get());
            auto* logic = dynamic_cast<AviaryAnimalMoveLogic*>(shown->MovableLogic());
            if (logic == nullptr) {
                return;
            }
            logic->UpdateCurrentAnimation();
            // The first step was asked for before the model came, and found none to take.
            if (logic->IsRandomMoving()) {
                logic->RandomMove();
            }
        })
        .Catch([self](const std::exception_ptr&) {
            if (AviaryAnimal* shown = self.Get(); shown != nullptr && !shown->Disposed) {
                shown->ShowPlaceholder();
            }
        });
}

// Without its model the animal still stands where it is: an owned animal never leaves its aviary empty.
void AviaryAnimal::ShowPlaceholder() { MapPlaceholders::StandInFigure(*this, MapPlaceholders::AnimalBody, SORTING_ORDER); }
