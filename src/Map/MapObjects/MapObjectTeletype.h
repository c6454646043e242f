#pragma once
// The mailbox with the news feed: invisible and untouchable until the player
// reaches its level; a tap opens the feed, refreshed first when its refresh
// time has run out.

#include "Map/MapObject.h"

class MapObjectTeletype : public MapObject {
public:
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void OnClick() override;
    void PlaySoundOnClick() override;
};
