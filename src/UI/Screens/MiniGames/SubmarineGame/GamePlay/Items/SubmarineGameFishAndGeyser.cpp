// The two items that fly nowhere when touched: the fish and the geyser with its bubbles.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameFish.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyser.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyserBubble.h"

#include "Static/MiniGames/SubmarineGameConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// A touched fish has no flight; its promise is left to LandOnExitBounds, and OnExitBounds settles
// it through ResolveExitBounds.
SubmarineGameItem::ItemPromise SubmarineGameFish::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    return LandOnExitBounds(itemsContainer);
}

void SubmarineGameFish::OnSpawn()
{
    _isVisibleTriggered = false;
    // The counter is raised after each spawn and wrapped at the next. From 1, the first fish takes
    // _collider1 and leaves 2, the second takes _collider2 and leaves 3, and the third turns 3
    // back into 1.
    if (CUR_VARIANT > VARIANTS_COUNT) {
        CUR_VARIANT = 1;
    }
    const bool first = CUR_VARIANT == 1;
    engine::Collider2D* chosen = first ? _collider1 : _collider2;
    for (engine::Collider2D* collider : {_collider1, _collider2}) {
        if (collider != nullptr) {
            // Each shape sits on a child object, so switching the objects changes the whole
            // variant and not just its collider.
            collider->GetGameObject().SetActive(collider == chosen);
        }
    }
    if (Config && Config->FishSpeedX.size() >= 2) {
        _speed = engine::Random::IntRange(Config->FishSpeedX[0], Config->FishSpeedX[1] + 1);
    }
    ++CUR_VARIANT;
    // The base's collider has to follow the variant. It is enabled explicitly because activating
    // its object does not undo a collider that was switched off.
    _boxCollider = chosen;
    if (chosen != nullptr) {
        chosen->SetEnabled(true);
    }
}

void SubmarineGameFish::OnFrameUpdate()
{
    // Pause is the only thing that stops a fish. Being touched does not, and must not, since the
    // landing waits for it to swim out of the bounds.
    if (IsPaused) {
        return;
    }
    engine::Vector3 place = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({place.x - static_cast<float>(_speed), place.y, place.z});
}

SubmarineGameItem::ItemPromise SubmarineGameGeyser::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    return LandOnExitBounds(itemsContainer);
}

void SubmarineGameGeyser::SetPause(bool pause)
{
    SubmarineGameItem::SetPause(pause);
    for (SubmarineGameGeyserBubble* bubble : _bubbles) {
        bubble->SetPause(pause);
    }
}

void SubmarineGameGeyser::OnSpawn()
{
    _isVisibleTriggered = false;
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(_boxCollider)) {
        // The box starts half the item's own height above its origin and covers 80% of the geyser.
        // A height of 1000 and an item 200 high give a box of 800 at offset 500, reaching from 100
        // to 900. Both values are set afresh, so repeated spawns do not add up.
        const float height = 0.8f * static_cast<float>(GeyserHeight());
        box->SetSize({box->Size().x, height});
        box->SetOffset({box->Offset().x, height / 2 + RectTransform().Size().y / 2});
    }
    // Dropped so that a new spawn does not carry on with the exit promise of the previous one.
    _afterExitBoundsDeferred.reset();
    // Positions come before the animations because StartAnim reads its starting height from the
    // bubble's place.
    for (SubmarineGameGeyserBubble* bubble : _bubbles) {
        bubble->RandomPosition();
    }
    for (SubmarineGameGeyserBubble* bubble : _bubbles) {
        bubble->StartAnim();
    }
}

int SubmarineGameGeyser::GeyserHeight() const { return Config ? Config->GeyserHeight : 1000; }

void SubmarineGameGeyserBubble::RandomPosition()
{
    const float x = static_cast<float>(engine::Random::IntRange(-100, 100));
    const float y = static_cast<float>(engine::Random::IntRange(0, 100));
    const float s = engine::Random::Range(0.3f, 1.0f);
    GetTransform().SetLocalPosition({x, y, 0});
    GetTransform().SetLocalScale({s, s, 0});
}

// One rise of 2 to 4 seconds from the bubble's present height to the geyser's, after which it
// restarts from a new random place.
void SubmarineGameGeyserBubble::StartAnim()
{
    _tween.Kill();
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(0);
    }
    const float d = engine::Random::Range(2.0f, 4.0f);
    const float height = _geyser != nullptr ? static_cast<float>(_geyser->GeyserHeight()) : 1000.0f;
    const float startY = GetTransform().LocalPosition().y;
    // The progress is shared by the getter and the setter, and has to outlive this call as long as
    // the tween runs.
    auto t = std::make_shared<float>(0.0f);
    engine::Handle<SubmarineGameGeyserBubble> self(this);
    _tween = engine::Tween::To([t] { return *t; },
        [t, self, startY, height](float value) {
            *t = value;
            SubmarineGameGeyserBubble* bubble = self.Get();
            if (bubble == nullptr) {
                return;
            }
            engine::Transform& transform = bubble->GetTransform();
            engine::Vector3 place = transform.LocalPosition();
            // The tween itself is linear and the easing is applied to the height alone, so the
            // fade below follows plain time. From 50 to 1000, an eased value of 0.5 gives 525.
            transform.SetLocalPosition({place.x, startY + (height - startY) * engine::Easing::Evaluate(engine::Easing::Default, value), place.z});
            if (bubble->_canvasGroup != nullptr) {
                // Fades in over the first tenth, stays full up to 0.7, then follows the time left:
                // 0.05 gives 0.5, 0.5 gives 1 and 0.8 gives 0.2.
                bubble->_canvasGroup->SetAlpha(value > 0.7f ? 1 - value : value < 0.1f ? 10 * value : 1);
            }
        },
        1.0f, d)
                 .SetEase(engine::Ease::Linear)
                 .SetLink(LifeToken())
                 .OnComplete([self] {
                     if (SubmarineGameGeyserBubble* bubble = self.Get()) {
                         // Cleared first, so the Kill in StartAnim does not act on the tween whose
                         // completion is still being handled.
                         bubble->_tween = {};
                         bubble->RandomPosition();
                         bubble->StartAnim();
                     }
                 });
}

void SubmarineGameGeyserBubble::SetPause(bool pause)
{
    if (pause) {
        _tween.Pause();
    } else {
        _tween.Play();
    }
}
