#pragma once
// The railway station: a tap opens the train orders screen, sends the filled
// wagons off or asks for the train's state; it carries a build bubble until
// it is repaired and the farmer-pass icon afterwards.

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Promise.h"

class UserTrainOrders;

class MapObjectRailwayStation : public MapObject {
public:
    bool IsBuilt() const override;
    void AfterInit() override;
    engine::Promise<MapObjectPanels::Panel> SpawnPanelAction(MapObject& mapObject);
    void OnClick() override;
    bool Upgrade() override;
    bool CheckAlarm() const;
    void PlaySoundOnClick() override;
    // The train orders of the farm's owner; none without them.
    UserTrainOrders* Orders() const;

private:
    // A tap; the one that follows a request of its own asks for nothing more,
    // so an answer that changes nothing cannot start an endless round of requests.
    void Click(bool afterRequest);
    void ClickOwn(UserTrainOrders& orders, bool afterRequest);
    bool IsOwnerCurrent() const;
    int LevelId() const;
};
