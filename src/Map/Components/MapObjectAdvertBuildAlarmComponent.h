#pragma once
// The bubble over an own building under construction that offers an advert to
// speed the build up: an item bubble with the free-video icon, checked again
// whenever the player's adverts change, and reported to the server the first
// time the player can see it on screen.

#include "Map/Components/MapObjectAlarmBaseComponent.h"

#include "Events/GameEvents.h"

#include "engine/core/Disposable.h"

#include <string_view>

class MapObjectAdvertBuildAlarmComponent : public MapObjectAlarmBaseComponent {
public:
    static constexpr std::string_view ADVERT_ICON_PATH = "img/Bank/icon_free_video";

    void Init(std::optional<engine::Vector2> offset, Checker checker, SpawnPanelAction spawnPanelAction = nullptr) override;
    void SpawnAlarm() override;
    void Destroy() override;

    void OnAdsUpdated();
    // Sends the seen report once, when the shown bubble is on screen.
    void OnChangeViewPort();

private:
    void OnBubbleArrived(const MapObjectPanels::Panel& bubble);
    void OnBubbleTap();
    void OnUserAdsUpdated(const GameEvents::UserAdsUpdated&) { OnAdsUpdated(); }
    bool IsBubbleVisible() const;

    bool _adAlarmSeen = false;
    // Taken when the bubble came: a tap acts on the build only when it was one then.
    bool _wasOwnBuild = false;
    bool _listensToAds = false;
    engine::Disposable _viewPortSub;
};
