/*
 * Keeps the building's animation in step with the number of active tasks. Init subscribes to
 * changes of that number, UpdateAfterContent applies it to newly made content, and both go through
 * SetCorrectAnimation.
 */
#include "Map/MapObjects/MapObjectStoryOfferMeta6.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <string>

std::shared_ptr<UserStoryOfferMeta6> MapObjectStoryOfferMeta6::GetMeta() const
{
    return std::dynamic_pointer_cast<UserStoryOfferMeta6>(
        MapObjectFeatures::Instance().GetStoryOffer(std::string(UserStoryOfferMeta6::TYPE)));
}

// Counts 0 without the offer, so the state is then "st_0"; three active tasks give "st_3".
int MapObjectStoryOfferMeta6::GetActiveTasks() const
{
    const auto meta = GetMeta();
    return meta != nullptr ? meta->ActiveTasks.Value() : 0;
}

void MapObjectStoryOfferMeta6::SetCorrectAnimation()
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Play(GetCurrentAnimState(), true);
    }
}

void MapObjectStoryOfferMeta6::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectStoryOffer::Init(size, container);
    const auto meta = GetMeta();
    if (meta == nullptr) {
        return;
    }
    // The callback holds a handle instead of a bare pointer, so a change arriving after the
    // building is gone does nothing.
    engine::Handle<MapObjectStoryOfferMeta6> self(this);
    _tasksSub = meta->ActiveTasks.Subscribe([self](const int&) {
        if (MapObjectStoryOfferMeta6* building = self.Get()) {
            building->SetCorrectAnimation();
        }
    });
}

void MapObjectStoryOfferMeta6::UpdateAfterContent()
{
    MapObjectStoryOffer::UpdateAfterContent();
    SetCorrectAnimation();
}

void MapObjectStoryOfferMeta6::OnDestroy()
{
    _tasksSub.Dispose();
    MapObjectStoryOffer::OnDestroy();
}
