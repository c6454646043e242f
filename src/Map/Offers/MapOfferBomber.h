#pragma once
// The map side of the bomber offer: the bomber stands beside the group of
// objects the offer would clear. A tap opens the offer window; accepting
// blows the group away and shows the reward, rejecting ends the offer.

#include "IsoEngine/IsoCell.h"
#include "Map/Offers/MapOfferBase.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class BomberJack;
class MapObject;
class UserOfferBomber;

class MapOfferBomber : public MapOfferBase {
public:
    static constexpr const char* LOCK_KEY = "lumberjack";

    using MapOfferBase::MapOfferBase;

    std::shared_ptr<::UserOfferBomber> UserOfferBomber() const;
    BomberJack* Bomber() const { return _bomber.Get(); }
    bool IsLocked() const { return _lock; }

    void Start() override;
    void Dispose() override;
    void OnClick();
    // Where the bomber stands for the offer's objects in the map's model.
    IsoCell GetCenterPosition() const;
    engine::Promise<void> ZoomToBomberJack();
    engine::Promise<void> PlayBoomDynamite();
    void OnAccept();
    void OnDiscard();
    void OnReject();

private:
    std::vector<MapObject*> OfferSceneObjects() const;

    engine::Handle<BomberJack> _bomber;
    bool _lock = false;
};
