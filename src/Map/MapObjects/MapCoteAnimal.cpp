#include "Map/MapObjects/MapCoteAnimal.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapPlaceholders.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"

#include <array>
#include <utility>

MapCoteAnimal::MapCoteAnimal() { SetSortingOrder(SORTING_ORDER); }

std::string MapCoteAnimal::GetAnimalClipName(const Entity* entity)
{
    if (entity != nullptr && !entity->Animal.empty()) {
        return entity->Animal;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Clips{{
        {"ChickenCorral", CHICKEN_CLIP},
        {"CowCorral", COW_CLIP},
        {"PigCorral", PIG_CLIP},
        {"SheepCorral", SHEEP_CLIP},
        {"GoatCorral", GOAT_CLIP},
        {"DuckCorral", DUCK_CLIP},
    }};
    const std::string modelId = entity != nullptr ? entity->ModelId : std::string();
    for (const auto& [corral, clip] : Clips) {
        // The academy form of a corral is the basic name followed by "Academy".
        if (modelId == corral || modelId == std::string(corral) + "Academy") {
            return std::string(clip);
        }
    }
    return std::string(CHICKEN_CLIP);
}

void MapCoteAnimal::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    SetIsRepresentInMatrix(false);
    SetCanMoveThrow(true);
    SetIsTouchAvailable(false);
}

void MapCoteAnimal::SetIsTouchAvailable(bool value)
{
    IsoObject::SetIsTouchAvailable(value);
    if (engine::PolygonCollider2D* collider = _collider.Get()) {
        collider->SetEnabled(value);
    }
}

void MapCoteAnimal::SetCote(MapObjectCote& cote)
{
    _cote = &cote;
    ShowPlaceholder();
}

// No animal art ships: a figure on its cell stands for the animal and takes its touches;
// the house's label names the animals.
void MapCoteAnimal::ShowPlaceholder()
{
    const IsoObjectContainer* container = Container();
    const MapObjectCote* cote = Cote();
    if (container == nullptr || container->TileMatrix == nullptr || cote == nullptr) {
        return;
    }
    if (_look.Get() == nullptr) {
        _look = &GetGameObject().AddComponent<engine::ShapeRenderer>();
        _collider = &GetGameObject().AddComponent<engine::PolygonCollider2D>();
    }
    const IsoGrid& grid = container->TileMatrix->Grid();
    const MapPlaceholders::Look look{MapPlaceholders::Shape::Figure, MapPlaceholders::AnimalBody, ""};
    MapPlaceholders::Fill(*_look, grid, Size, look);
    _look->SetSortingOrder(SORTING_ORDER);
    _collider->SetPoints(MapPlaceholders::BlockOutline(grid, Size));
    _collider->SetEnabled(IsTouchAvailable());
}

void MapCoteAnimal::PlayOnceWhenLoaded(const std::string& animation)
{
    AbstractAnimationController* controller = GetAbstractAnimationController();
    if (controller != nullptr && controller->HasAnimation(animation)) {
        controller->Play(animation, false).Done();
    }
}

bool MapCoteAnimal::CanFeed() const { return Slot != nullptr && Slot->IsFree(); }

bool MapCoteAnimal::CanCollect() const { return Slot != nullptr && Slot->IsReady(); }

bool MapCoteAnimal::CanSpeedUp() const { return Slot != nullptr && Slot->IsRunning(); }

bool MapCoteAnimal::RunContract()
{
    MapObjectCote* cote = Cote();
    auto contract = cote != nullptr ? cote->FirstContract() : nullptr;
    return contract != nullptr && Slot != nullptr && cote->MapObjectProductionAbstract::RunContract(contract, Slot.get());
}

bool MapCoteAnimal::Collect()
{
    MapObjectCote* cote = Cote();
    return cote != nullptr && Slot != nullptr && Slot->HasContract()
        && cote->MapObjectProductionAbstract::CollectContract(Slot.get());
}

bool MapCoteAnimal::SpeedUp()
{
    MapObjectCote* cote = Cote();
    return cote != nullptr && Slot != nullptr && cote->MapObjectProductionAbstract::SpeedUpContract(Slot.get(), std::nullopt);
}

bool MapCoteAnimal::SpeedUpByBoost()
{
    MapObjectCote* cote = Cote();
    UserMapObjectCote* model = cote != nullptr ? cote->CoteModel() : nullptr;
    return model != nullptr && Slot != nullptr && model->SpeedupByBoost(Slot.get());
}
