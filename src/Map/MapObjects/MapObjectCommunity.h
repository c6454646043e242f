#pragma once
// The community building. Bought later: at level 1 a build bubble invites the
// player once the level allows, and a tap offers the purchase; bought, a tap
// opens the community. A friend's building only bounces.

#include "Map/MapObject.h"

class MapObjectCommunity : public MapObject {
public:
    void AfterInit() override;
    void OnClick() override;
    void PlaySoundOnClick() override;
};
