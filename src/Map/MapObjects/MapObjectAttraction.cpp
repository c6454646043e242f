/*
 * Switches an attraction between ruin, construction and production by its level, and decides when
 * its alarm icon shows. NeedAlarm is the single condition for the icon: the component set up in
 * AfterInit asks it through a callback. On a friend's zoo it rests on canGetFriendPrize, which is
 * filled in after the content loads and cleared when the prize is taken.
 */
#include "Map/MapObjects/MapObjectAttraction.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorZoo.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

namespace {

constexpr int ATTRACTION_RUIN_LEVEL = 1;

} // namespace

int MapObjectAttraction::LevelId() const { return MapObjectBuildAlarms::LevelOf(*this); }

bool MapObjectAttraction::IsBuilt() const
{
    return UserMapObject != nullptr && LevelId() > ATTRACTION_RUIN_LEVEL && !UserMapObject->IsUnderConstruction();
}

// Any missing link in the entity, its build item or the player's items counts as not holding it.
bool MapObjectAttraction::HoldsBuildItem() const
{
    const ::Entity* entity = UserMapObject != nullptr ? UserMapObject->Entity.get() : nullptr;
    if (entity == nullptr || entity->ZooBuildItem == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return false;
    }
    // Without a map the area id falls back to 0.
    const int areaId = UserMapObject->UserMap != nullptr ? UserMapObject->UserMap->Area().Id : 0;
    return Game::User->Items->GetCountFromAreaAndMain(entity->ZooBuildItem->Id, false, areaId) > 0;
}

// On the own zoo the icon needs both the ruin level and the item, so it goes away once the build
// raises the level.
bool MapObjectAttraction::NeedAlarm() const
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return canGetFriendPrize;
    }
    return LevelId() == ATTRACTION_RUIN_LEVEL && HoldsBuildItem();
}

void MapObjectAttraction::AfterInit()
{
    MapObjectProduction::AfterInit();
    engine::Handle<MapObjectAttraction> self(this);
    // Until the content has loaded the flag keeps its initial false, so a friend's attraction
    // shows no icon and a tap asks for no reward.
    LoadContentPromise.Then([self] {
        if (MapObjectAttraction* attraction = self.Get(); attraction != nullptr && !MapObjectFeatures::IsOwnerCurrent(*attraction)) {
            attraction->canGetFriendPrize = MapObjectFeatures::Instance().NeedFriendAlarm(*attraction);
        }
    });
    _alarmComponent = &AddMapComponent<MapObjectAlarmBaseComponent>();
    // The component keeps this callback, so it reaches the attraction through a handle and answers
    // false once that is gone.
    _alarmComponent->Init(alarmOffset, [self] {
        const MapObjectAttraction* attraction = self.Get();
        return attraction != nullptr && attraction->NeedAlarm();
    });
}

void MapObjectAttraction::UpdateContent()
{
    // When the content may not be updated, the ruin is not created and the call goes on to the
    // base.
    if (LevelId() == ATTRACTION_RUIN_LEVEL && CanUpdateContent()) {
        CreateContent(RUIN_ASSET);
        return;
    }
    MapObjectProduction::UpdateContent();
    TutorController* tutor = Game::Tutor();
    // Offered only for a built attraction on the player's own zoo, and only while the tutor's flag
    // is unset.
    if (tutor != nullptr && IsBuilt() && MapObjectFeatures::IsOwnerCurrent(*this) && !tutor->Zoo().zooAttractionAfterBuildTutor) {
        tutor->Zoo().ZooAttractionAfterBuildTutor(this);
    }
}

// On the own zoo a built attraction goes to the production tap. At level 2 under construction the
// tap only selects and sounds. At level 1 it opens the unavailable window without the item, or the
// Repair panel with it.
void MapObjectAttraction::OnClick(int needPage)
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        OnFriendsClick();
        return;
    }
    // Raised for each tap by the owner, whatever the state, and before any panel opens; friends'
    // taps do not raise it.
    OnAttractionClick.Invoke();
    if (IsBuilt()) {
        MapObjectProduction::OnClick(needPage);
        return;
    }
    OnSelect();
    PlaySoundOnClick();
    if (LevelId() > ATTRACTION_RUIN_LEVEL) {
        return;
    }
    if (!HoldsBuildItem()) {
        MapObjectWindows::Instance().Open("ZooAttractionUnavailableWindow");
        return;
    }
    MapObjectPanels::Instance().OpenVariablePanel(*this, "Repair");
}

void MapObjectAttraction::OnFriendsClick()
{
    OnSelect();
    PlaySoundOnClick();
    if (!canGetFriendPrize) {
        return;
    }
    // Cleared before the icon check and the reward call: NeedAlarm reads this flag, so the icon
    // can go at once, and a second tap finds nothing to claim.
    canGetFriendPrize = false;
    // The pointer is a plain one, so the component's presence is confirmed before it is used.
    if (_alarmComponent != nullptr && HasMapComponent<MapObjectAlarmBaseComponent>()) {
        _alarmComponent->CheckAlarm();
    }
    MapObjectFeatures::Instance().GetFriendReward(*this);
}

void MapObjectAttraction::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuildingsClick();
    }
}
