/*
 * Collects a boost together with the items its area overlaps. RunAnim splits those items in two:
 * the types in SPECIAL_ANIM_TYPES are pulled by AnimItemFunction and handed to a counter badge,
 * while the rest run their own collection and land with the boost in one AfterFlyItems call. The
 * boost itself flies by the same AnimItemFunction, and its pull sets the moment of that landing.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoost.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"

#include "Core/Sound/SoundManager.h"
#include "Static/MiniGames/SubmarineGameConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/Transform.h"

#include <algorithm>

bool SubmarineGameBoost::IsAffect(SubmarineGameItem& item) const
{
    // The null tests come first because the overlap test dereferences both colliders.
    return item.CanCollect() && _affectCollider != nullptr && item.GetCollisionBounds() != nullptr
        && engine::Physics2D::Overlaps(*_affectCollider, *item.GetCollisionBounds());
}

SubmarineGameItem::ItemPromise SubmarineGameBoost::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems)
{
    // Handles, not pointers: the list is read only after the pull, and an item may have been
    // destroyed by then.
    std::vector<engine::Handle<SubmarineGameItem>> afterFlight;
    for (SubmarineGameItem* item : affectedItems) {
        const std::string type = item->ItemType();
        if (std::find(SPECIAL_ANIM_TYPES.begin(), SPECIAL_ANIM_TYPES.end(), type) != SPECIAL_ANIM_TYPES.end()) {
            // One promise per item, resolved from the trigger's callback. The badge counts
            // arrivals by these promises, so an item whose promise stays open holds back the
            // badge's flight.
            engine::Promise<void> pulled;
            item->OnTrigger(itemsContainer, nullptr, &SubmarineGameBoost::AnimItemFunction,
                [pulled](SubmarineGameItem* /*item*/) mutable { pulled.Resolve(); });
            itemsContainer.AddToBoostHelpItem(*item, pulled);
        } else {
            afterFlight.emplace_back(item);
            item->OnTrigger(itemsContainer, nullptr, nullptr, nullptr);
        }
    }
    // The boost goes last, behind the items it pulled in, and lands in the same call.
    afterFlight.emplace_back(this);
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectBoost);
    engine::Handle<SubmarineGameItem> self(this);
    engine::Handle<SubmarineGameItemsContainer> container(&itemsContainer);
    return AnimItemFunction(*this, itemsContainer).Then([self, container, afterFlight](SubmarineGameItem* /*boost*/) {
        if (SubmarineGameItemsContainer* owner = container.Get()) {
            std::vector<SubmarineGameItem*> landed;
            for (const auto& item : afterFlight) {
                if (SubmarineGameItem* alive = item.Get()) {
                    landed.push_back(alive);
                }
            }
            owner->AfterFlyItems(landed);
        }
        // Null when the boost was destroyed during its pull, so whoever waits on the promise has
        // to allow for that.
        return self.Get();
    });
}

void SubmarineGameBoost::OnSpawn()
{
    _isVisibleTriggered = false;
    // Without a config the collider keeps the radius it already has.
    if (_affectCollider != nullptr && Config) {
        _affectCollider->SetRadius(static_cast<float>(Config->BoostRadius));
    }
}

SubmarineGameItem::ItemPromise SubmarineGameBoost::AnimItemFunction(
    SubmarineGameItem& item, SubmarineGameItemsContainer& itemsContainer)
{
    SubmarineGameView* view = itemsContainer.GameView();
    SubmarineGamePlayerContainer* playerContainer = view != nullptr ? view->PlayerContainer() : nullptr;
    engine::Transform& transform = item.GetTransform();
    // Without a player container the target is the item's own place, so it shrinks and turns
    // without travelling.
    engine::Vector3 target = transform.LocalPosition();
    if (playerContainer != nullptr) {
        item.GetGameObject().SetParent(&playerContainer->GetGameObject(), true);
        if (SubmarineGamePlayer* figure = playerContainer->Player()) {
            target = figure->GetTransform().LocalPosition();
        }
    }
    const float u = engine::Random::Unit();
    const float angle = static_cast<float>(engine::Random::IntRange(-45, 46));
    // The tweens last 3 to 4 seconds, but the returned promise resolves exactly 2 seconds before
    // they end. With u at 0.5 the flight takes 3.5 seconds, the shrinking 1.75, and the promise
    // resolves after 1.5. OutElastic covers most of the way early, so the item is near its target
    // by then.
    const float d = u + 3.0f;
    // Relative to the present scale, so an item at 0.5 shrinks to 0.05.
    const engine::Vector3 scale = transform.LocalScale() * 0.1f;
    // The setters hold the transform by reference, so each tween is tied to the item's life and
    // must not outlive it.
    const auto link = item.LifeToken();
    item.AddAnimTween(engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, scale, d / 2)
                          .SetLink(link));
    item.AddAnimTween(engine::Tween::To([&transform] { return transform.LocalRotation(); },
        [&transform](float value) { transform.SetLocalRotation(value); }, angle, d)
                          .SetLink(link));
    item.AddAnimTween(engine::Tween::To([&transform] { return transform.LocalPosition(); },
        [&transform](engine::Vector3 value) { transform.SetLocalPosition(value); }, target, d)
                          .SetEase(engine::Ease::OutElastic)
                          .SetLink(link));
    engine::Handle<SubmarineGameItem> self(&item);
    // Hiding starts HIDE_TIME before the flight ends, so that both finish together. It runs apart
    // from the returned promise, which has resolved by then.
    item.PausableDelay(d - SubmarineGameItem::HIDE_TIME).Done([self] {
        if (SubmarineGameItem* pulled = self.Get()) {
            pulled->Hide(SubmarineGameItem::HIDE_TIME);
        }
    });
    return item.PausableDelay(u + 1.0f).Then([self] { return self.Get(); });
}
