/*
 * Tells what kind of location a map object leads to, going from its entity's location id to the
 * area catalogue.
 */
#include "User/Map/Components/UMOChangeLocationComponent.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "User/Map/UserMapObject.h"

int UMOChangeLocationComponent::AreaId() const
{
    const ::UserMapObject* owner = UserMapObject();
    return owner != nullptr && owner->Entity != nullptr ? owner->Entity->LocationId : 0;
}

std::shared_ptr<::Area> UMOChangeLocationComponent::Area() const
{
    if (Game::Static == nullptr || Game::Static->Areas == nullptr) {
        return nullptr;
    }
    return Game::Static->Areas->Get(AreaId());
}

// The zoo and farm tests compare ids and work without the catalogue.
bool UMOChangeLocationComponent::IsZoo() const { return AreaId() == Areas::ZOO; }

bool UMOChangeLocationComponent::IsFarm() const { return AreaId() == Areas::FARM; }

bool UMOChangeLocationComponent::IsStory() const
{
    auto area = Area();
    // Without a catalogue or a known area the answer is false, the same as for another kind.
    return area != nullptr && area->IsStory();
}

bool UMOChangeLocationComponent::IsEstate() const
{
    auto area = Area();
    return area != nullptr && area->IsEstate();
}
