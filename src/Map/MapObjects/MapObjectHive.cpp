/*
 * Keeps the hive's list of bees in step with the number its owner has, and lets the bees pick
 * flowers. UpdateAnimals first refreshes the flower list, then adds or removes bees, then has each
 * living bee look at its state again, so the bees already choose from the new flowers. The
 * collector timer is passed on to the bees in the same way.
 */
#include "Map/MapObjects/MapObjectHive.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Bee.h"
#include "UI/Utils/MathUtils.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

UserAnimalCollectorBase* MapObjectHive::CollectorOf(const UserData& user) const { return user.Bees.get(); }

bool MapObjectHive::IsKindTarget(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectHoneyFlower*>(&model) != nullptr;
}

bool MapObjectHive::IsKindHouse(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectHive*>(&model) != nullptr;
}

void MapObjectHive::UpdateAnimals()
{
    plants = ListKindTargets();
    auto* map = dynamic_cast<MapBase*>(Container());
    const UserAnimalCollectorBase* owner = OwnerCollector();
    // The difference drives one of the two loops. With 5 owned and 3 here it is 2 and two bees are
    // added; with 2 owned and 4 here it is -2 and the last two go. Without an owner the target is
    // 0.
    int missing = (owner != nullptr ? owner->AnimalsCount : 0) - BeesCount();
    for (; missing > 0 && map != nullptr; --missing) {
        AddBee(*map);
    }
    for (; missing < 0; ++missing) {
        RemoveLastBee();
    }
    // Walks over a copy, so a bee whose update changes the list cannot break the loop.
    for (const engine::Handle<Bee>& bee : std::vector(bees)) {
        if (Bee* alive = bee.Get()) {
            alive->UpdateCurrentState();
        }
    }
}

void MapObjectHive::AddBee(MapBase& map)
{
    Bee& bee = map.CreateIsoObject<Bee>({1, 1});
    bees.emplace_back(&bee);
    bee._house = this;
    // Places the bee on the hive's cell first, then shifts only its picture. From a world point of
    // (3, 2) it lands between 2.75 and 3.25 across and 1.75 and 2.25 up, so the bees do not stack.
    bee.SetPosition(Position(), true, true);
    const engine::Vector3 at = bee.GetTransform().Position();
    bee.SetWorldPosition({at.x + MathUtils::RandomBetween(-BeeOffset, BeeOffset),
        at.y + MathUtils::RandomBetween(-BeeOffset, BeeOffset), at.z});
}

void MapObjectHive::RemoveLastBee()
{
    // The list must not be empty here. The entry is dropped even if its bee is already gone.
    if (Bee* bee = bees.back().Get()) {
        bee->RemoveFromParent();
    }
    bees.pop_back();
}

MapObjectAnimalCollectorTarget* MapObjectHive::TryGetRandomHoneyFlower() const
{
    return RandomActiveTarget(plants, false);
}

void MapObjectHive::OnAnimalsTimer()
{
    for (const engine::Handle<Bee>& bee : std::vector(bees)) {
        if (Bee* alive = bee.Get()) {
            alive->OnTimer();
        }
    }
}
