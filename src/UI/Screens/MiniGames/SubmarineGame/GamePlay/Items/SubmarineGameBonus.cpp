/*
 * Runs a bonus's own movement: OnSpawn picks the climb speed and the height to stop at,
 * OnFrameUpdate climbs once _isVisibleTriggered is set, and OnTopWater takes over the vertical
 * axis with an endless bob. OnVisibleTriggered starts a sideways sway beside this; the two tweens
 * write different axes, so they can run together. _topWaterTween also serves as the mark that the
 * climb is over. StopMotion ends both tweens on spawn, on collection and on leaving the bounds.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"

#include "Core/Sound/SoundManager.h"
#include "Static/MiniGames/SubmarineGameConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Transform.h"

int SubmarineGameBonus::Value() const { return Config ? Config->BonusCount : 1; }

void SubmarineGameBonus::OnStartCollectAnim()
{
    SubmarineGameItem::OnStartCollectAnim();
    // The bob and the sway loop without end and write the local position, so they would go on
    // shifting the item while it is being collected.
    StopMotion();
}

SubmarineGameItem::ItemPromise SubmarineGameBonus::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectBattery);
    return DefaultCollectAnim(*this, itemsContainer.CollectBatteryIcon(), itemsContainer);
}

void SubmarineGameBonus::SetPause(bool pause)
{
    SubmarineGameItem::SetPause(pause);
    for (engine::Tween* tween : {&_topWaterTween, &_tudaSudaTween}) {
        if (pause) {
            tween->Pause();
        } else {
            tween->Play();
        }
    }
}

void SubmarineGameBonus::OnSpawn()
{
    _isVisibleTriggered = false;
    // A bonus given back untouched still bobbed where it was.
    StopMotion();
    // With fewer than two entries the speed stays as it was: 5 at first, or the one drawn at the
    // last spawn.
    if (Config && Config->BonusSpeedY.size() >= 2) {
        _speed = engine::Random::IntRange(Config->BonusSpeedY[0], Config->BonusSpeedY[1] + 1);
    }
    // Without a top collider or a parent the spawn height is the limit, so any upward step ends
    // the climb and the bob starts there.
    _topY = GetTransform().LocalPosition().y;
    engine::BoxCollider2D* top = GameView != nullptr ? GameView->TopBoxCollider() : nullptr;
    engine::Transform* parent = GetTransform().Parent();
    if (top != nullptr && parent != nullptr) {
        const float lowerEdge = top->Bounds().y;
        // The collider's edge is in world space while the climb compares local positions, hence
        // the conversion. An edge at 400 in the parent gives a limit of 370.
        const engine::Vector3 inParent = parent->InverseTransformPoint({GetTransform().Position().x, lowerEdge, 0});
        _topY = inParent.y - OFFSET_Y;
    }
}

void SubmarineGameBonus::OnFrameUpdate()
{
    if (!IsNormal() || _topWaterTween.IsActive() || !_isVisibleTriggered || IsPaused) {
        return;
    }
    engine::Vector3 place = GetTransform().LocalPosition();
    // The speed is a distance per call, not per second. With a limit of 370 and a speed of 5, a
    // bonus at 366 would reach 371, is set to 370 and starts to bob.
    place.y += static_cast<float>(_speed);
    if (place.y > _topY) {
        place = {place.x, _topY, 0};
        GetTransform().SetLocalPosition(place);
        OnTopWater();
        return;
    }
    GetTransform().SetLocalPosition(place);
}

void SubmarineGameBonus::OnTopWater()
{
    _topWaterTween.Kill();
    engine::Transform& transform = GetTransform();
    // The bob runs between the limit and 20 below it, 2 seconds each way: 370, 350, 370 and so on.
    const float low = transform.LocalPosition().y - 20;
    _topWaterTween = engine::Tween::To([&transform] { return transform.LocalPosition().y; },
        [&transform](float y) {
            engine::Vector3 place = transform.LocalPosition();
            transform.SetLocalPosition({place.x, y, place.z});
        },
        low, 2.0f)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetLink(LifeToken());
    if (IsPaused) {
        _topWaterTween.Pause();
    }
}

void SubmarineGameBonus::OnVisibleTriggered()
{
    _tudaSudaTween.Kill();
    engine::Transform& transform = GetTransform();
    const float start = transform.LocalPosition().x;
    auto setX = [&transform](float x) {
        engine::Vector3 place = transform.LocalPosition();
        transform.SetLocalPosition({x, place.y, place.z});
    };
    auto getX = [&transform] { return transform.LocalPosition().x; };
    engine::Handle<SubmarineGameBonus> self(this);
    // The first leg goes 10 to the left in 1 second, the endless one then swings the full 20 in 2
    // seconds, so the pace stays equal. From x 100: 90, 110, 90.
    _tudaSudaTween = engine::Tween::To(getX, setX, start - 10, 1.0f)
                         .SetLink(LifeToken())
                         .OnComplete([self, getX, setX, start] {
                             if (SubmarineGameBonus* bonus = self.Get()) {
                                 bonus->_tudaSudaTween = engine::Tween::To(getX, setX, start + 10, 2.0f)
                                                             .SetLoops(-1, engine::LoopType::Yoyo)
                                                             .SetLink(bonus->LifeToken());
                                 // SetPause reaches just the tween held at that moment, so one
                                 // created later has to take over the pause itself.
                                 if (bonus->IsPaused) {
                                     bonus->_tudaSudaTween.Pause();
                                 }
                             }
                         });
}

void SubmarineGameBonus::OnExitBounds() { StopMotion(); }

void SubmarineGameBonus::StopMotion()
{
    _topWaterTween.Kill();
    _tudaSudaTween.Kill();
    // Emptied as well as killed, so SetPause and the IsActive test in OnFrameUpdate find nothing
    // of the old run.
    _topWaterTween = {};
    _tudaSudaTween = {};
}
