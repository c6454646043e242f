/*
 * Keeps the drawn tree in step with the model's level and the phase of its first slot, and turns
 * taps into harvests, panels or help. Init waits for the content, then OnContentLoaded stores the
 * animator and starts a timer that calls UpdateTree each second. Methods that change the model
 * redraw as well, so the picture need not wait for the next tick. Taps split by whose farm it is:
 * the owner's may upgrade, collect or open a panel, while a visitor's can only send a help
 * request.
 */
#include "Map/MapObjects/MapObjectFruitTree.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Area.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/DropController.h"
#include "UI/Utils/MathUtils.h"
#include "User/GameChecks.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "Utils/AnimationController/TreeAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>

namespace {

constexpr float TREE_REDRAW_SECONDS = 1.0f;

// Null for a model without slots, which UpdateTree treats like a slot without a contract.
UserMapObjectSlot* FirstSlot(const UserMapObjectFruitTree& tree)
{
    return tree.Slots.empty() ? nullptr : tree.Slots.front().get();
}

} // namespace

::UserMapObjectFruitTree* MapObjectFruitTree::UserMapObjectFruitTree() const
{
    return dynamic_cast<::UserMapObjectFruitTree*>(UserMapObject.get());
}

void MapObjectFruitTree::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectTreeBehavior::Init(size, container);
    engine::Handle<MapObjectFruitTree> self(this);
    // The tree may be destroyed before its content arrives, so the callback goes through a handle
    // instead of this.
    LoadContentPromise
        .Then([self] {
            if (MapObjectFruitTree* tree = self.Get()) {
                tree->OnContentLoaded();
            }
        })
        .Done();
}

bool MapObjectFruitTree::UpgradeForItem(const ItemCount& itemCount)
{
    if (!MapObjectTreeBehavior::UpgradeForItem(itemCount)) {
        return false;
    }
    // The contract is started before the redraw; with the slot still empty, UpdateTree would draw
    // the level without a phase.
    if (::UserMapObjectFruitTree* model = UserMapObjectFruitTree()) {
        model->RunContractIfCan();
    }
    UpdateWishIcon();
    UpdateTree();
    return true;
}

void MapObjectFruitTree::OnClick()
{
    const ::UserMapObjectFruitTree* model = UserMapObjectFruitTree();
    // OnOwnClick and OnFriendClick dereference the model and its map without a test of their own
    // and rely on this one.
    if (model == nullptr || model->Level == nullptr || model->UserMap == nullptr) {
        return;
    }
    const auto wish = Wish();
    if (model->UserMap->IsOwnerCurrent()) {
        OnOwnClick(wish);
    } else {
        OnFriendClick(wish);
    }
}

void MapObjectFruitTree::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

void MapObjectFruitTree::UserMapObjectProductionOnRanContractEvent(UserMapObjectSlot&)
{
    // A contract that starts on a friend's farm leaves the current player's buffs alone.
    const bool own = UserMapObject != nullptr && UserMapObject->UserMap != nullptr &&
        UserMapObject->UserMap->IsOwnerCurrent();
    if (own && Game::User != nullptr && Game::User->Buffs != nullptr) {
        Game::User->Buffs->OnFruitBushTreeUpdate(*this);
    }
}

void MapObjectFruitTree::UpdateTree()
{
    const ::UserMapObjectFruitTree* model = UserMapObjectFruitTree();
    // The timer goes on ticking while the tree is hidden. Such a tick leaves _currentPhase as it
    // was, so a phase that changed meanwhile is drawn by the first tick after the tree is shown
    // again.
    if (!GetGameObject().ActiveInHierarchy() || LoadContentPromise.IsPending() || model == nullptr) {
        return;
    }
    if (model->IsInEditMode()) {
        ShowEditStage();
        return;
    }
    const UserMapObjectSlot* slot = FirstSlot(*model);
    if (slot == nullptr || !slot->HasContract()) {
        ShowStage(std::nullopt);
        return;
    }
    // A phase below 1 is drawn as 1. The start value of _currentPhase, -1, can therefore equal no
    // phase, and the first call with a contract draws.
    const int phase = std::max(slot->GetPhase(), 1);
    if (phase == _currentPhase) {
        return;
    }
    _currentPhase = phase;
    ShowStage(phase);
}

bool MapObjectFruitTree::SpeedUpContract()
{
    ::UserMapObjectFruitTree* model = UserMapObjectFruitTree();
    if (model == nullptr || !model->SpeedupContract(FirstSlot(*model), std::nullopt)) {
        return false;
    }
    UpdateTree();
    return true;
}

bool MapObjectFruitTree::CollectContract()
{
    ::UserMapObjectFruitTree* model = UserMapObjectFruitTree();
    const auto contract = model != nullptr ? model->GetFirstCompletedContract() : nullptr;
    if (contract == nullptr) {
        return false;
    }
    // The check tells the player which storage is full.
    const std::optional<ItemCount> result = contract->ResultWithAcademy();
    // Asked before the model collects, so a full storage leaves the harvest on the tree and drops
    // nothing. A contract without a result skips the question.
    if (result && Game::Checks != nullptr && !Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(*result)) {
        return false;
    }
    // Taken before the harvest moves the tree on a level.
    const std::vector<ItemCount> drop = contract->GetFullDrop(true);
    if (!model->CollectContract(nullptr)) {
        return false;
    }
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(drop, *this, true, true, false);
    }
    UpdateTree();
    return true;
}

float MapObjectFruitTree::GetProgressFrom0to1() const
{
    const ::UserMapObjectFruitTree* model = UserMapObjectFruitTree();
    const UserMapObjectSlot* slot = model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
    if (contract == nullptr) {
        return 0.0f;
    }
    // A time of 0 becomes 1 to avoid a division by zero. With a time of 200 and 50 left the
    // progress is 1 - 50/200 = 0.75; more time left than the total would go negative and is
    // clamped to 0.
    const int time = contract->GetTime(false, nullptr);
    const float total = time != 0 ? static_cast<float>(time) : 1.0f;
    return MathUtils::Clamp(1.0f - static_cast<float>(slot->TimeLeft()) / total, 0.0f, 1.0f);
}

int MapObjectFruitTree::ReviveLevel() const { return ::UserMapObjectFruitTree::TREE_CAN_REPAIR_LEVEL; }

void MapObjectFruitTree::OnDestroy()
{
    _treeTimer.Dispose();
    MapObjectTreeBehavior::OnDestroy();
}

void MapObjectFruitTree::OnContentLoaded()
{
    TreeAnimationController* animator = GetGameObject().GetComponentInChildren<TreeAnimationController>(true);
    // Without an animator no timer starts, and ShowStage does nothing because its handle stays
    // empty.
    if (animator == nullptr) {
        return;
    }
    _treeAnimator = animator;
    wishIcon = animator->boardIcon;
    engine::Handle<MapObjectFruitTree> self(this);
    _treeTimer.Dispose();
    _treeTimer = engine::FrameStreams::Interval(TREE_REDRAW_SECONDS, [self] {
        if (MapObjectFruitTree* tree = self.Get()) {
            tree->UpdateTree();
        }
    });
    // Draws at once instead of after the first interval. The wish icon comes second to the
    // assignment of wishIcon above.
    UpdateTree();
    UpdateWishIcon();
}

void MapObjectFruitTree::OnOwnClick(std::optional<MapObjectWishes::UserWishState> wish)
{
    OnSelect();
    PlaySoundOnClick();
    // A helped wish goes before harvest and panels. The flag is set before the upgrade and this
    // class does not reset it, so one object upgrades from help at most once; further taps in this
    // state return early.
    if (wish == MapObjectWishes::UserWishState::Helped) {
        if (_wishAlreadySended) {
            return;
        }
        _wishAlreadySended = true;
        Upgrade();
        if (::UserMapObjectFruitTree* model = UserMapObjectFruitTree()) {
            model->RunContractIfCan();
        }
        UpdateWishIcon();
        UpdateTree();
        return;
    }
    // No active or completed slot means nothing is growing, which leaves removing or reviving the
    // tree. A ready slot is harvested by the tap itself, without a panel.
    const UserMapObjectSlot* slot = UserMapObjectFruitTree()->GetCurrentActiveOrCompletedSlot();
    if (slot == nullptr) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "FruitRemoveRevive");
    } else if (slot->IsReady()) {
        CollectContract();
    } else {
        MapObjectPanels::Instance().OpenFruitTreePanel(*this);
    }
}

void MapObjectFruitTree::OnFriendClick(std::optional<MapObjectWishes::UserWishState> wish)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // Help answers only a wish in the Sended state; in any other state, or without a network, the
    // visitor's tap does not even select the tree.
    if (wish != MapObjectWishes::UserWishState::Sended || queries == nullptr) {
        return;
    }
    OnSelect();
    const ::UserMap& owner = *UserMapObject->UserMap;
    // Nothing waits for the answer here and a failure is swallowed, so this tap does not change
    // the tree locally.
    queries->MultiRequest(std::make_shared<FriendHelpTreeOperation>(UserMapObject->Id, owner.OwnerUid(), owner.Area().Id))
        .Catch([](const std::exception_ptr&) {});
}

void MapObjectFruitTree::ShowStage(std::optional<int> phase)
{
    TreeAnimationController* animator = _treeAnimator.Get();
    if (animator == nullptr || UserMapObject == nullptr || UserMapObject->Level == nullptr) {
        return;
    }
    if (phase) {
        animator->ShowStage(UserMapObject->Level->Id, *phase);
    } else {
        animator->ShowStage(UserMapObject->Level->Id);
    }
}

// In edit mode the tree is drawn at a fixed level and phase, whatever its real growth.
void MapObjectFruitTree::ShowEditStage()
{
    if (TreeAnimationController* animator = _treeAnimator.Get()) {
        animator->ShowStage(EDIT_MODE_LEVEL_ID, EDIT_MODE_PHASE);
    }
}
