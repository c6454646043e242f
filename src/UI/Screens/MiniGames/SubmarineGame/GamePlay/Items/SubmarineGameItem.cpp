/*
 * Carries a run item through its life: taken from the pool, spawned into a pattern, touched,
 * animated, then collected, pooled or destroyed. UpdateState is the hub, since the state also
 * decides whether the object is shown. OnTrigger runs a collection: it gathers the affected items,
 * starts the animation and, once that resolves, closes the item's state before telling the
 * container. Flights, fades and waits go through AddAnimTween into one list, so that pausing and
 * clearing reach them together. Callbacks that run later hold handles, because the item or the
 * container may be gone by then.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Core/Sound/SoundManager.h"

#include "engine/core/Waits.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

engine::RectTransform& SubmarineGameItem::RectTransform() const
{
    return engine::RectTransform::Ensure(GetGameObject());
}

bool SubmarineGameItem::IsAffect(SubmarineGameItem& /*item*/) const { return false; }

// The view must already have its controller, which is read without a check. OnSpawn comes last, so
// an override finds the view, the config and the normal state in place.
void SubmarineGameItem::SpawnWithConfig(SubmarineGameItemsPattern* pattern, SubmarineGameView& gameView)
{
    _pattern = pattern;
    GameView = &gameView;
    Config = gameView.Controller()->Config;
    // A collection switches the shape off, so a reused item needs it switched on again.
    if (_boxCollider != nullptr) {
        _boxCollider->SetEnabled(true);
    }
    UpdateState(SubmarineGameItemState::STATE_NORMAL);
    OnSpawn();
}

void SubmarineGameItem::OnStartCollectAnim()
{
    if (_boxCollider != nullptr) {
        _boxCollider->SetEnabled(false);
    }
    UpdateState(SubmarineGameItemState::STATE_COLLECT_ANIM);
}

void SubmarineGameItem::OnCollectAnimComplete()
{
    UpdateState(SubmarineGameItemState::STATE_COLLECTED);
    ClearAllAnims();
}

SubmarineGameItem::ItemPromise SubmarineGameItem::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectCoin);
    return DefaultCollectAnim(*this, itemsContainer.CollectCoinIcon(), itemsContainer);
}

void SubmarineGameItem::SetPause(bool pause)
{
    IsPaused = pause;
    for (engine::Tween& tween : _animTweens) {
        if (pause) {
            tween.Pause();
        } else {
            tween.Play();
        }
    }
}

// Rearms OnVisible for this spawn. An override that leaves this call out keeps the trigger spent
// once it has fired.
void SubmarineGameItem::OnSpawn() { _isVisibleTriggered = false; }

void SubmarineGameItem::OnVisible()
{
    if (_isVisibleTriggered) {
        return;
    }
    _isVisibleTriggered = true;
    OnVisibleTriggered();
}

// Runs after the pool has set the new parent, as the values reset here are local to it. The alpha
// is restored because Hide leaves it at 0.
void SubmarineGameItem::OnGetFromPool()
{
    GetGameObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1, 1});
    SetImageAlpha(1.0f);
    UpdateState(SubmarineGameItemState::STATE_NORMAL);
}

engine::Promise<void> SubmarineGameItem::Hide(float /*time*/)
{
    engine::Promise<void> done;
    AddAnimTween(engine::Tween::To([this] { return ImageAlpha(); }, [this](float alpha) { SetImageAlpha(alpha); }, 0.0f,
        HIDE_TIME)
                     .SetLink(LifeToken())
                     .OnComplete([done]() mutable { done.Resolve(); }));
    return done;
}

// Pool and collected hide the object; normal, affected and collecting show it. Destroyed returns
// early so that an object being torn down is not touched.
void SubmarineGameItem::UpdateState(SubmarineGameItemState state)
{
    CurState = state;
    if (state == SubmarineGameItemState::STATE_DESTROYED) {
        return;
    }
    GetGameObject().SetActive(state == SubmarineGameItemState::STATE_NORMAL || state == SubmarineGameItemState::STATE_AFFECTED
        || state == SubmarineGameItemState::STATE_COLLECT_ANIM);
}

// A tween added during a pause must start paused, or it would run while the others stand still.
// Finished tweens stay in the list until ClearAllAnims empties it.
void SubmarineGameItem::AddAnimTween(engine::Tween tween)
{
    if (IsPaused) {
        tween.Pause();
    }
    _animTweens.push_back(std::move(tween));
}

void SubmarineGameItem::ClearAllAnims()
{
    // The list is emptied before the first Kill, so anything that changes it meanwhile does not
    // disturb this loop.
    std::vector<engine::Tween> tweens = std::move(_animTweens);
    _animTweens.clear();
    for (engine::Tween& tween : tweens) {
        tween.Kill();
    }
}

// An empty animItemFunction selects the item's own RunAnim. The affected items are returned at
// once, while the callback waits for the animation.
std::vector<SubmarineGameItem*> SubmarineGameItem::OnTrigger(SubmarineGameItemsContainer& itemsContainer,
    const std::vector<SubmarineGameItem*>* visibleItems, AnimItemFunction animItemFunction, AimItemCallback aimItemCallback)
{
    // Leaving the normal state first keeps this item from being picked up again by a chain of
    // affected items.
    OnStartCollectAnim();
    std::vector<SubmarineGameItem*> affected = GetAffectedItems(visibleItems);
    ItemPromise anim = animItemFunction ? animItemFunction(*this, itemsContainer) : RunAnim(itemsContainer, affected);
    engine::Handle<SubmarineGameItem> self(this);
    engine::Handle<SubmarineGameItemsContainer> container(&itemsContainer);
    anim.Done([self, container, aimItemCallback](SubmarineGameItem* resolved) {
        // Null means the item vanished during its animation; then neither the container nor the
        // caller is told.
        if (resolved == nullptr) {
            return;
        }
        if (SubmarineGameItem* item = self.Get()) {
            item->OnCollectAnimComplete();
        }
        if (SubmarineGameItemsContainer* owner = container.Get()) {
            owner->AfterAnimComplete(*resolved);
        }
        if (aimItemCallback) {
            aimItemCallback(resolved);
        }
    });
    return affected;
}

// Collects the chain of effects depth first: if A affects B and B affects C, A gets B, C. A null
// list, or an item that cannot affect others, gives an empty result.
std::vector<SubmarineGameItem*> SubmarineGameItem::GetAffectedItems(const std::vector<SubmarineGameItem*>* items)
{
    std::vector<SubmarineGameItem*> result;
    if (items == nullptr || !CanAffectOther()) {
        return result;
    }
    auto taken = [&result](SubmarineGameItem* item) { return std::find(result.begin(), result.end(), item) != result.end(); };
    for (SubmarineGameItem* item : *items) {
        if (item == this || !item->IsNormal() || !IsAffect(*item) || taken(item)) {
            continue;
        }
        result.push_back(item);
        // Marked before the recursion, so the item is no longer normal and two items that affect
        // each other cannot recurse forever.
        item->UpdateState(SubmarineGameItemState::STATE_AFFECTED);
        for (SubmarineGameItem* further : item->GetAffectedItems(items)) {
            if (!taken(further)) {
                result.push_back(further);
            }
        }
    }
    return result;
}

// The pattern drops the item from its list while the link still exists; afterwards the item
// belongs to no pattern.
void SubmarineGameItem::OnAddToPool()
{
    if (SubmarineGameItemsPattern* pattern = _pattern.Get()) {
        pattern->OnItemRemove(*this);
    }
    _pattern = {};
    UpdateState(SubmarineGameItemState::STATE_POOL);
}

SubmarineGameItem::ItemPromise SubmarineGameItem::DefaultCollectAnim(
    SubmarineGameItem& item, engine::RectTransform* toClip, SubmarineGameItemsContainer& itemsContainer)
{
    // Under the window, the item is no longer destroyed along with a pattern that leaves the
    // screen mid-flight.
    if (SubmarineGameWindow* window = itemsContainer.Window()) {
        item.GetGameObject().SetParent(&window->GetGameObject(), true);
    }
    engine::Handle<SubmarineGameItem> self(&item);
    engine::Handle<SubmarineGameItemsContainer> container(&itemsContainer);
    engine::Promise<void> arrived;
    item.AddAnimTween(FlightTween(item.GetTransform(), toClip, [arrived]() mutable { arrived.Resolve(); }));
    return arrived.Then([self, container] {
        SubmarineGameItem* flown = self.Get();
        if (flown == nullptr) {
            return ItemPromise::Resolved(static_cast<SubmarineGameItem*>(nullptr));
        }
        // The container hears of the arrival before the fade, so it does not wait the extra
        // HIDE_TIME.
        if (SubmarineGameItemsContainer* owner = container.Get()) {
            owner->AfterFlyItems(flown);
        }
        return flown->Hide(HIDE_TIME).Then([self] { return self.Get(); });
    });
}

// Without a target the end equals the start: the object keeps its x and y, yet onArrive still
// comes after FLY_TIME.
engine::Tween SubmarineGameItem::FlightTween(
    engine::Transform& moved, engine::RectTransform* toClip, std::function<void()> onArrive)
{
    const engine::Vector3 from = moved.Position();
    const engine::Vector3 to = toClip != nullptr ? toClip->Position() : from;
    // Control point of a quadratic Bézier curve: halfway in x but already at the target's height,
    // so the path climbs early and then levels out. From (0, 0) to (10, 8) it is (5, 8), and at
    // half time the item is at (5, 6).
    const engine::Vector3 control{(from.x + to.x) / 2, to.y, 0};
    auto t = std::make_shared<float>(0.0f);
    engine::Handle<engine::Transform> target(&moved);
    return engine::Tween::To([t] { return *t; },
        [t, target, from, to, control](float value) {
            *t = value;
            if (engine::Transform* transform = target.Get()) {
                const float u = 1.0f - value;
                transform->SetPosition(from * (u * u) + control * (2 * value * u) + to * (value * value));
            }
        },
        1.0f, FLY_TIME)
        .SetEase(engine::Ease::Linear)
        .SetLink(moved.LifeToken())
        .OnComplete(std::move(onArrive));
}

void SubmarineGameItem::OnDestroy()
{
    CurState = SubmarineGameItemState::STATE_DESTROYED;
    ClearAllAnims();
}

void SubmarineGameItem::SetImageAlpha(float alpha)
{
    if (auto* image = GetComponent<engine::Image>()) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

// Without an image this answers 1 and the setter does nothing, so Hide still runs its full time
// and resolves.
float SubmarineGameItem::ImageAlpha() const
{
    const auto* image = GetComponent<engine::Image>();
    return image != nullptr ? image->GetColor().a : 1.0f;
}

// The tweened number is used by nobody; it only gives the wait a tween that SetPause can stop.
engine::Promise<void> SubmarineGameItem::PausableDelay(float seconds)
{
    auto clock = std::make_shared<float>(0.0f);
    engine::Promise<void> done;
    AddAnimTween(engine::Tween::To([clock] { return *clock; }, [clock](float value) { *clock = value; }, 1.0f, seconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLink(LifeToken())
                     .OnComplete([done]() mutable { done.Resolve(); }));
    return done;
}

// Keeps a promise that ResolveExitBounds later fulfils. Until then the item stays in its
// collecting state, as OnTrigger waits for the result.
SubmarineGameItem::ItemPromise SubmarineGameItem::LandOnExitBounds(SubmarineGameItemsContainer& itemsContainer)
{
    engine::Promise<void> landed;
    _afterExitBoundsDeferred = landed;
    engine::Handle<SubmarineGameItem> self(this);
    engine::Handle<SubmarineGameItemsContainer> container(&itemsContainer);
    return landed.Then([self, container] {
        SubmarineGameItem* item = self.Get();
        if (item == nullptr) {
            return static_cast<SubmarineGameItem*>(nullptr);
        }
        item->_afterExitBoundsDeferred.reset();
        if (SubmarineGameItemsContainer* owner = container.Get()) {
            owner->AfterFlyItems(item);
        }
        return item;
    });
}

void SubmarineGameItem::ResolveExitBounds()
{
    // Nothing is stored before a touch or after a landing, so such calls do nothing. The promise
    // is taken out before it resolves, so a nested call cannot land the item twice.
    if (_afterExitBoundsDeferred) {
        engine::Promise<void> landed = *_afterExitBoundsDeferred;
        _afterExitBoundsDeferred.reset();
        landed.Resolve();
    }
}
