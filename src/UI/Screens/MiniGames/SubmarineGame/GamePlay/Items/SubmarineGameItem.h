#pragma once
// The base of every item a submarine run places in its patterns: its type and
// value, its state from the pool to collected, its spawn into a pattern, the
// first-visible trigger, pausing, and the collection trigger with the default
// flight to a counter of the run window. A kind overrides a few virtual
// operations; the party's kinds derive from here too.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemState.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SubmarineGameConfig;
class SubmarineGameItemsContainer;
class SubmarineGameItemsPattern;
class SubmarineGameView;

namespace engine {
class Collider2D;
class RectTransform;
} // namespace engine

class SubmarineGameItem : public engine::Component {
public:
    using ItemPromise = engine::Promise<SubmarineGameItem*>;
    using AnimItemFunction = std::function<ItemPromise(SubmarineGameItem&, SubmarineGameItemsContainer&)>;
    using AimItemCallback = std::function<void(SubmarineGameItem*)>;

    static constexpr float FLY_TIME = 0.8f;
    static constexpr float HIDE_TIME = 0.3f;

    engine::RectTransform& RectTransform() const;
    // The shape tested for contact (set with the layout).
    engine::Collider2D* GetCollisionBounds() const { return _boxCollider; }
    void SetCollisionBounds(engine::Collider2D* collider) { _boxCollider = collider; }

    virtual std::string ItemType() const { return "coin"; }
    // A boost can take it along.
    virtual bool CanCollect() const { return true; }
    // Tested against the figure's normal box rather than its upgraded one.
    virtual bool NeedNormalPlayerCollisionBounds() const { return false; }
    virtual int Value() const { return 1; }
    virtual bool CanAffectOther() const { return false; }
    virtual bool IsAffect(SubmarineGameItem& item) const;
    virtual void SpawnWithConfig(SubmarineGameItemsPattern* pattern, SubmarineGameView& gameView);
    virtual void OnStartCollectAnim();
    virtual void OnCollectAnimComplete();
    virtual ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems);
    virtual void SetPause(bool pause);
    virtual void OnSpawn();
    virtual void OnFrameUpdate() {}
    virtual void OnVisible();
    virtual void OnVisibleTriggered() {}
    virtual void OnExitBounds() {}
    virtual void OnGetFromPool();
    // Fades the image out in HIDE_TIME whatever the time asked for.
    virtual engine::Promise<void> Hide(float time);

    void UpdateState(SubmarineGameItemState state);
    bool IsNormal() const { return CurState == SubmarineGameItemState::STATE_NORMAL; }
    bool IsAffected() const { return CurState == SubmarineGameItemState::STATE_AFFECTED; }
    bool IsCollectAnim() const { return CurState == SubmarineGameItemState::STATE_COLLECT_ANIM; }
    bool IsCollected() const { return CurState == SubmarineGameItemState::STATE_COLLECTED; }
    bool IsInPool() const { return CurState == SubmarineGameItemState::STATE_POOL; }
    bool IsDestroyed() const { return CurState == SubmarineGameItemState::STATE_DESTROYED; }

    void AddAnimTween(engine::Tween tween);
    void ClearAllAnims();
    void OnAffect() { UpdateState(SubmarineGameItemState::STATE_COLLECT_ANIM); }
    // Starts the collection and answers the items it takes along.
    std::vector<SubmarineGameItem*> OnTrigger(SubmarineGameItemsContainer& itemsContainer,
        const std::vector<SubmarineGameItem*>* visibleItems, AnimItemFunction animItemFunction,
        AimItemCallback aimItemCallback);
    std::vector<SubmarineGameItem*> GetAffectedItems(const std::vector<SubmarineGameItem*>* items);
    void OnAddToPool();
    SubmarineGameItemsPattern* Pattern() const { return _pattern.Get(); }

    // Moves the item under the run window and flies it along a curve to `toClip`.
    static ItemPromise DefaultCollectAnim(SubmarineGameItem& item, engine::RectTransform* toClip,
        SubmarineGameItemsContainer& itemsContainer);
    // The flight of DefaultCollectAnim alone: FLY_TIME along a curve from where
    // `moved` is to `toClip`, `onArrive` at its end.
    static engine::Tween FlightTween(engine::Transform& moved, engine::RectTransform* toClip, std::function<void()> onArrive);

    // A wait of scaled seconds that pauses with the item and ends with its animations.
    engine::Promise<void> PausableDelay(float seconds);

    bool IsPaused = false;
    SubmarineGameItemState CurState = SubmarineGameItemState::STATE_POOL;
    std::shared_ptr<SubmarineGameConfig> Config;
    SubmarineGameView* GameView = nullptr;

protected:
    void OnDestroy() override;
    // The alpha of the item's image, when it has one.
    void SetImageAlpha(float alpha);
    float ImageAlpha() const;
    // What a fish and a geyser do when touched: nothing flies; the item counts as
    // landed once it has left the screen.
    ItemPromise LandOnExitBounds(SubmarineGameItemsContainer& itemsContainer);
    void ResolveExitBounds();

    engine::Collider2D* _boxCollider = nullptr;
    std::vector<engine::Tween> _animTweens;
    bool _isVisibleTriggered = false;
    // The pattern may go before the item (it is destroyed when it leaves the screen).
    engine::Handle<SubmarineGameItemsPattern> _pattern;
    std::optional<engine::Promise<void>> _afterExitBoundsDeferred;
};
