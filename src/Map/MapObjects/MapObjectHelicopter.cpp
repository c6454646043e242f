/*
 * Loads the helicopter's model under this behaviour's object and moves it between two world
 * points, one at the base and one up and to the left of it. Create has to finish first: OnLoaded
 * fills in the model, its animation controller and both points, and the moves work on these.
 * SetState is the way in for arrivals and departures. A forced change or a departure is a jump,
 * while an unforced arrival runs GoIn, a promise chain of flight, landing and idle.
 */
#include "Map/MapObjects/MapObjectHelicopter.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectHelicopterBase.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"

#include <stdexcept>
#include <string>

namespace {

SoundManager* HelicopterSound() { return Game::Sound.Get(); }

} // namespace

engine::Promise<engine::Handle<engine::GameObject>> MapObjectHelicopter::Create()
{
    engine::Handle<MapObjectHelicopter> self(this);
    return AssetsManager::Create()
        .Create<engine::GameObject>(std::string(ContentPath), &GetGameObject())
        .Then([self](const engine::Handle<engine::GameObject>& helicopter) {
            // Loading can outlast this component. The late model is then destroyed, as no
            // behaviour is left to hold or move it.
            if (MapObjectHelicopter* behaviour = self.Get()) {
                behaviour->OnLoaded(helicopter.Get());
            } else if (helicopter) {
                engine::Object::Destroy(helicopter.Get());
            }
            return helicopter;
        });
}

void MapObjectHelicopter::OnLoaded(engine::GameObject* helicopter)
{
    // Without a model Helicopter stays empty, and JumpTo and Fly then move nothing.
    if (helicopter == nullptr) {
        return;
    }
    Helicopter = helicopter;
    helicopter->SetParent(&GetGameObject());
    helicopter->GetTransform().SetLocalPosition({});
    helicopter->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* skeleton = helicopter->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        skeleton->SetEnabled(true);
    }
    _animationController = &AnimationControllerFactory::CreateAnimationController(*helicopter);
    // Both points are world positions, taken once here. With the base at (10, 4, 0) the landing
    // point is the same and the outer point is (10 - 7, 4 + 5, 0) = (3, 9, 0).
    const engine::GameObject* base = Base ? &Base->GetGameObject() : &GetGameObject();
    _landingPosition = base->GetTransform().Position();
    _outPosition = {_landingPosition.x + OUT_OFFSET.x, _landingPosition.y + OUT_OFFSET.y, _landingPosition.z + OUT_OFFSET.z};
}

engine::Promise<void> MapObjectHelicopter::SetState(int state, bool force)
{
    // A repeated state moves nothing, even when forced. State is stored before the move begins, so
    // a second arrival asked for in mid-flight also returns at once instead of starting the flight
    // again.
    if (state == State) {
        return engine::Promise<void>::Resolved();
    }
    State = state;
    if (force) {
        // When forced, a state other than STATE_ARRIVED leads to the outer point, STATE_NONE
        // included.
        JumpTo(state == STATE_ARRIVED ? _landingPosition : _outPosition);
        return engine::Promise<void>::Resolved();
    }
    if (state == STATE_ARRIVED) {
        return GoIn();
    }
    if (state == STATE_DEPARTED) {
        return GoOut();
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> MapObjectHelicopter::GoIn()
{
    JumpTo(_outPosition);
    if (SoundManager* sound = HelicopterSound()) {
        sound->PlaySoundHelicopterLoop(-1);
    }
    engine::Handle<MapObjectHelicopter> self(this);
    // Each later step asks for the helicopter anew. The throw rejects the chain, so no step
    // touches a destroyed component.
    auto alive = [self]() -> MapObjectHelicopter& {
        if (!self) {
            throw std::runtime_error("[MapObjectHelicopter] The helicopter went during its landing");
        }
        return *self.Get();
    };
    return Fly()
        .Then([alive] { return alive().PlayOnce("landing"); })
        .Then([alive] {
            // The loop is stopped before alive() can throw, so it also ends if the helicopter went
            // during the landing animation.
            if (SoundManager* sound = HelicopterSound()) {
                sound->StopHelicopterLoop();
            }
            alive().PlayLooped("idle");
        });
}

engine::Promise<void> MapObjectHelicopter::Fly()
{
    PlayLooped("fly");
    // An earlier tween would go on writing the same position and fight the new one.
    _moveTween.Kill();
    engine::GameObject* helicopter = Helicopter.Get();
    if (helicopter == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> landed;
    engine::Transform& transform = helicopter->GetTransform();
    // The tween's functions hold a reference to the transform, so SetLink ties the tween to the
    // model's life. The way from the outer point is about 8.6 units long (7 across, 5 down),
    // covered in 3 seconds.
    _moveTween = engine::Tween::To([&transform] { return transform.Position(); },
        [&transform](engine::Vector3 point) { transform.SetPosition(point); }, _landingPosition, FLIGHT_SECONDS)
                     .SetLink(helicopter->LifeToken())
                     .OnComplete([landed]() mutable {
                         if (landed.IsPending()) {
                             landed.Resolve();
                         }
                     });
    return landed;
}

engine::Promise<void> MapObjectHelicopter::PlayOnce(const char* animation)
{
    AbstractAnimationController* controller = _animationController.Get();
    // With no controller the step counts as done, so GoIn still reaches its end.
    return controller != nullptr ? controller->Play(animation) : engine::Promise<void>::Resolved();
}

void MapObjectHelicopter::PlayLooped(const char* animation)
{
    if (AbstractAnimationController* controller = _animationController.Get()) {
        controller->Play(animation, true);
    }
}

engine::Promise<void> MapObjectHelicopter::GoOut()
{
    JumpTo(_outPosition);
    return engine::Promise<void>::Resolved();
}

void MapObjectHelicopter::JumpTo(engine::Vector3 point)
{
    if (engine::GameObject* helicopter = Helicopter.Get()) {
        helicopter->GetTransform().SetPosition(point);
    }
}

void MapObjectHelicopter::OnPointerClick(engine::PointerEventData&) { OnClick.Invoke(); }

void MapObjectHelicopter::OnDestroy() { _moveTween.Kill(); }
