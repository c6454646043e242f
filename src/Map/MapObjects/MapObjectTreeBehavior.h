#pragma once
// The base of producing trees and glades that can also be cleared: the friends'
// wish bubbles, the revival of a dead tree by a friend's help or a watering can,
// and the free removal after an advert with its own server command.

#include "Map/MapObjectPanels.h"
#include "Map/MapObjectWishes.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <optional>

class UserData;
class UserMapObjectProduction;
class UserMapObjectSlot;

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

class MapObjectTreeBehavior : public MapObjectPresetRemovable {
public:
    static constexpr const char* TREE_REMOVING_LOCK = "tree_removing";
    // The level of a withered tree that counts for IsWishSended, whatever the kind.
    static constexpr int WISH_REVIVE_LEVEL = 4;

    engine::Handle<engine::SpriteRenderer> wishIcon;
    MapObjectPanels::Panel friendAlarm;
    MapObjectPanels::Panel friendPanel;
    bool IsReviveSended = false;

    ~MapObjectTreeBehavior() override = 0;

    // The model as a production; none for another kind.
    ::UserMapObjectProduction* UserMapObjectProduction() const;
    // The owner's wish for this tree; none without one.
    std::optional<MapObjectWishes::UserWishState> Wish() const;

    bool IsFunctional() const override { return false; }
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void UpdateContent() override;

    virtual engine::Vector2 FriendAvatarOffset() const { return _friendAvatarOffset; }
    virtual void SetFriendAvatarOffset(engine::Vector2 value) { _friendAvatarOffset = value; }
    virtual void UserMapObjectProductionOnRanContractEvent(UserMapObjectSlot&) {}

    void DestroyDynamicItems();
    void UpdateWishIcon();
    bool CanAskRevive() const;
    bool CanReviveByWateringCan() const;
    bool IsWishSended() const;
    // The model's level; 0 without one.
    int LevelId() const;
    void AskForRevive();
    void ReviveForWateringCan();
    void RemoveWithAd();
    // The free removal: the command is sent first, then the fade runs under the
    // input lock, which is released however the fade ends.
    void OnAdRemove(const AdOptions& adOptions);

protected:
    void OnDestroy() override;
    // 1 here; a fruit tree withers at 4.
    virtual int ReviveLevel() const { return 1; }

private:
    void SubscribeRanContract();
    void UnsubscribeRanContract();
    void UpdateOwnWishIcon(MapObjectWishes::UserWishState wish);
    void UpdateFriendWishIcon(MapObjectWishes::UserWishState wish);
    void SpawnFriendPanel(const std::shared_ptr<UserData>& helper);
    void PlaceFriendPanel(const MapObjectPanels::Panel& panel);
    void SpawnFriendAlarm();
    // A press of the bubble's button taps the tree.
    void OnBubbleTap(engine::GameObject& bubble);
    void ShowWishBoard(bool show);
    void SendAdRemove(int objectId, int areaId, const AdOptions& adOptions);

    bool _isSpavningFriendPanel = false;
    engine::Vector2 _friendAvatarOffset{0, 400};
    std::weak_ptr<::UserMapObject> _ranContractSource;
    engine::Event<UserMapObjectSlot&>::HandlerId _ranContractHandler = 0;
};
