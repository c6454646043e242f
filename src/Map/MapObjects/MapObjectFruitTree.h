#pragma once
// A fruit tree or bush: a production with one slot that grows through levels
// and, within a harvest, through phases (leaves, blossom, fruit). It draws its
// growth stage, routes its owner's taps (collect, process panel, remove or
// revive), turns a friend's help into an upgrade, and on a friend's farm sends
// the help its owner asked for.

#include "Map/MapObjects/MapObjectTreeBehavior.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <optional>

class TreeAnimationController;
class UserMapObjectFruitTree;

class MapObjectFruitTree final : public MapObjectTreeBehavior {
public:
    static constexpr int EDIT_MODE_LEVEL_ID = 1;
    static constexpr int EDIT_MODE_PHASE = 1;

    // The model as a fruit tree; none for another kind.
    ::UserMapObjectFruitTree* UserMapObjectFruitTree() const;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    bool UpgradeForItem(const ItemCount& itemCount) override;
    void OnClick() override;
    // A fruit tree plays no repair animation or sound.
    void OnRepair() override {}
    void PlaySoundOnClick() override;
    void UserMapObjectProductionOnRanContractEvent(UserMapObjectSlot& slot) override;

    // Draws the level and, while a contract runs, its phase.
    void UpdateTree();
    bool SpeedUpContract();
    // The first finished harvest flies to the HUD; false when there is none,
    // the storage is full or the model refuses.
    bool CollectContract();
    float GetProgressFrom0to1() const;

protected:
    int ReviveLevel() const override;
    void OnDestroy() override;

private:
    void OnContentLoaded();
    void OnOwnClick(std::optional<MapObjectWishes::UserWishState> wish);
    void OnFriendClick(std::optional<MapObjectWishes::UserWishState> wish);
    void ShowStage(std::optional<int> phase);
    void ShowEditStage();

    bool _wishAlreadySended = false;
    int _currentPhase = -1;
    engine::Handle<TreeAnimationController> _treeAnimator;
    engine::Disposable _treeTimer;
};
