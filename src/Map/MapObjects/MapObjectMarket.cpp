/*
 * Decides when the stall's icon shows and what a tap opens, with separate rules for the own stall
 * and a friend's. CheckAlarm works out the wanted state and StopStartAnim applies it to the icon,
 * the sound and the stall's animation together.
 */
#include "Map/MapObjects/MapObjectMarket.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

void MapObjectMarket::Init(IsoCell size, IsoObjectContainer* container)
{
    // Reset before the base set-up, so that a check made from there cannot see a state left from
    // earlier.
    _lastIconState = false;
    MapObjectAlarmBase::Init(size, container);
}

void MapObjectMarket::CheckAlarm()
{
    if (UserMapObject == nullptr || Disposed || !alarmIcon.IsAlive()) {
        return;
    }
    if (MapObjectFeatures::IsOwnerCurrent(*this)) {
        StopStartAnim(MapObjectFeatures::Instance().CanGetRevard());
        return;
    }
    // A friend's market model may still be on its way: keep what was last seen.
    _lastIconState = MapObjectFeatures::Instance().HasItemsForSale(MapObjectFeatures::OwnerUid(*this)).value_or(_lastIconState);
    StopStartAnim(_lastIconState);
}

void MapObjectMarket::StopStartAnim(bool start)
{
    engine::GameObject* icon = alarmIcon.Get();
    // Only a real change passes, so the sale sound plays once when the icon appears and not at
    // each check.
    if (icon == nullptr || icon->ActiveSelf() == start) {
        return;
    }
    AbstractAnimationController* stall = AnimationController.Get();
    if (start) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundMarketSaleInfo();
        }
        icon->SetActive(true);
        if (stall != nullptr) {
            stall->Resume();
        }
    } else {
        icon->SetActive(false);
        if (stall != nullptr) {
            stall->Pause();
        }
    }
}

std::vector<std::string> MapObjectMarket::MarketFriends() const
{
    std::vector<std::string> friends = MapObjectFeatures::Instance().AllForMarket();
    const std::string owner = MapObjectFeatures::OwnerUid(*this);
    // The screen opens on the owner, so the owner has to be in the list. One already there is not
    // added twice, and an empty id is left out.
    if (!owner.empty() && std::ranges::find(friends, owner) == friends.end()) {
        friends.push_back(owner);
    }
    return friends;
}

void MapObjectMarket::OnClick()
{
    MapObject::OnClick();
    // The level limit holds only for the player's own stall; a friend's market opens at any level.
    if (MapObjectFeatures::IsOwnerCurrent(*this)
        && MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_MARKET)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfMarket");
        return;
    }
    MapObjectWindows::Instance().OpenMarketScreen(MarketFriends(), MapObjectFeatures::OwnerUid(*this));
}
