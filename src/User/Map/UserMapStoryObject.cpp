/*
 * Works out how many clicks an obstacle still needs, what it drops, and how it goes away. The
 * costs start from the EntityStory record, and the energy component supplies the clicks already
 * made. Remove then either leaves the object standing and announces an update, or takes it off its
 * map. A null StoryEntity() is allowed throughout and gives zero or empty results.
 */
#include "User/Map/UserMapStoryObject.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/Components/UserMapObjectOutItemsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

// Each size is halved as a whole number before the subtraction, so rounding matters: outer 4 and
// inner 3 give 2 - 1 = 1, while (4 - 3) / 2 would give 0.
UserMapStoryObject::Vector2Int DiffPosOf(const EntityStory* entity)
{
    if (entity == nullptr) {
        return {};
    }
    return {entity->SizeX() / 2 - entity->InsideSizeX / 2, entity->SizeY() / 2 - entity->InsideSizeY / 2};
}

} // namespace

UserMapStoryObject::UserMapStoryObject(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap)
    : UserMapLocationObject(id, std::move(entity), userMap)
    , DiffPos(DiffPosOf(StoryEntity()))
{
    // Compares the raw count, since NOT_CLEARABLE is a marker and not a cost for the storm to
    // alter.
    IsStatic = RealEnergyCount() == EntityStory::NOT_CLEARABLE;
}

const EntityStory* UserMapStoryObject::StoryEntity() const { return dynamic_cast<const EntityStory*>(Entity.get()); }

int UserMapStoryObject::EnergyCount() const
{
    return UserOfferEnergyStorm::PlayerEnergyCost(RealEnergyCount());
}

int UserMapStoryObject::RealEnergyCount() const
{
    const EntityStory* entity = StoryEntity();
    return entity != nullptr ? entity->EnergyCount : 0;
}

int UserMapStoryObject::GetCompletedClickCount() const
{
    const auto* energy = GetUserMapComponent<UserMapObjectEnergyComponent>();
    if (energy == nullptr) {
        return 0;
    }
    return energy->Energy == UserMapObjectEnergyComponent::SPENT ? EnergyCount() : energy->Energy;
}

int UserMapStoryObject::GetClickCountLeft() const { return ClicksLeftOf(EnergyCount()); }

int UserMapStoryObject::GetRealClickCountLeft() const { return ClicksLeftOf(RealEnergyCount()); }

int UserMapStoryObject::ClicksLeftOf(int energyCount) const
{
    if (!HasUserMapComponent<UserMapObjectEnergyComponent>()) {
        return 0;
    }
    // Cost 10 with 4 clicks made leaves 6; cost 3 with 5 made leaves 0 and not -2.
    return std::max(0, energyCount - GetCompletedClickCount());
}

std::vector<ItemCount> UserMapStoryObject::OutItems() const
{
    const auto* own = GetUserMapComponent<UserMapObjectOutItemsComponent>();
    // A list that is present but empty still wins, so such an object drops nothing instead of its
    // entity's items.
    if (own != nullptr && own->OutItems) {
        return *own->OutItems;
    }
    const EntityStory* entity = StoryEntity();
    return entity != nullptr ? entity->OutItems : std::vector<ItemCount>{};
}

bool UserMapStoryObject::NotRemoveAfter() const
{
    const EntityStory* entity = StoryEntity();
    return entity != nullptr && entity->NotRemoveAfter;
}

bool UserMapStoryObject::Remove(bool needTrigger, Delay, bool needRemoveComponents)
{
    if (IsRemoved) {
        return false;
    }
    // Set before the event and the map call, so listeners see the object as removed and a nested
    // Remove returns false at once.
    IsRemoved = true;
    // On this path the components stay, whatever needRemoveComponents says, and needTrigger is not
    // consulted.
    if (NotRemoveAfter()) {
        if (EventController::Instance() != nullptr) {
            EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(shared_from_this()));
        }
        return true;
    }
    if (UserMap != nullptr) {
        // The caller's delay is not passed on, as there is no command here for it to hold back.
        UserMap->RemoveMapObject(*this, needTrigger, std::nullopt);
    }
    if (needRemoveComponents) {
        ClearComponents();
    }
    return true;
}
