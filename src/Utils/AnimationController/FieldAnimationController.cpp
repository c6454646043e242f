/*
 * Shows a field by switching sprites on and off and tweening their opacity, driven by two values:
 * the stage shown and the stage wanted. SetProgress sets the wanted stage, UpdateStage decides
 * whether to jump, step or do nothing, and Step cross-fades to the next stage and calls
 * UpdateStage again when the fade ends. PlayStart resets the shown stage to the first, while
 * PlayCollect stops the stepping and reports its end through a promise. Fades and sequences carry
 * the game object's life token.
 */
#include "Utils/AnimationController/FieldAnimationController.h"

#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <memory>

namespace {

// Tweens alpha alone: each update reads the whole colour and writes it back, so the tint stays.
// The handle is checked on every call because the picture can be destroyed while the tween runs.
void FadeTo(const engine::Handle<engine::SpriteRenderer>& picture, float to, float duration, std::weak_ptr<const void> owner)
{
    if (!picture) {
        return;
    }
    engine::Tween::To([picture] { return picture ? picture->GetColor().a : 0.0f; },
        [picture](float alpha) {
            if (picture) {
                engine::Color color = picture->GetColor();
                color.a = alpha;
                picture->SetColor(color);
            }
        },
        to, duration)
        .SetLink(std::move(owner));
}

void SetOpacity(engine::SpriteRenderer* picture, float alpha)
{
    if (picture != nullptr) {
        engine::Color color = picture->GetColor();
        color.a = alpha;
        picture->SetColor(color);
    }
}

// Gives a named stage for Stage1 to Stage3 alone: Unknown (-1) would become 0 and Ready (4) would
// become 5. UpdateStage keeps both away from here, since it handles Unknown itself and calls Step
// while the shown stage is below the target.
GrassStage Next(GrassStage stage)
{
    return static_cast<GrassStage>(static_cast<int>(stage) + 1);
}

} // namespace

void FieldAnimationController::PlayStart()
{
    if (sowingEffect) {
        engine::GameObject& effect = sowingEffect->Instantiate(&GetGameObject());
        auto* particles = effect.GetComponent<engine::ParticleSystem>();
        engine::Handle<engine::GameObject> spawned(&effect);
        // An effect without a particle system gets a wait of 0 seconds. The callback holds a
        // handle because the effect may be gone before the wait ends.
        engine::Waits::Seconds(particles != nullptr ? particles->Duration() : 0).Done([spawned] {
            engine::Object::Destroy(spawned.Get());
        });
    }
    Fade(stage1.Get(), MIN_ALPHA, MAX_ALPHA);
    ShowOnly({stage1.Get()});
    // With the stage known, the next SetProgress steps onward from here instead of jumping.
    _currentStage = GrassStage::Stage1;
}

// The bounds belong to the middle stages: 34 and 66 both give Stage2, 66.5 and 99 give Stage3, and
// 99.5 gives Ready.
void FieldAnimationController::SetProgress(float progress)
{
    if (progress > 99) {
        _targetStage = GrassStage::Ready;
    } else if (progress > 66) {
        _targetStage = GrassStage::Stage3;
    } else if (progress < 34) {
        _targetStage = GrassStage::Stage1;
    } else {
        _targetStage = GrassStage::Stage2;
    }
    UpdateStage();
}

void FieldAnimationController::UpdateStage()
{
    // Lower progress changes nothing on screen. This test also ends the chain of steps once the
    // target is reached.
    if (_currentStage >= _targetStage) {
        return;
    }
    if (_currentStage == GrassStage::Unknown) {
        _currentStage = _targetStage;
        ShowOnly({Picture(_currentStage)});
        return;
    }
    Step();
}

// Moves one stage. From Stage1 with progress 100 it runs three times, 1 to 2, 2 to 3 and 3 to
// Ready, taking about 0.75 seconds at 0.25 per fade.
void FieldAnimationController::Step()
{
    GrassStage next = Next(_currentStage);
    engine::SpriteRenderer* oldPicture = Picture(_currentStage);
    engine::SpriteRenderer* newPicture = Picture(next);
    Fade(oldPicture, MAX_ALPHA, MIN_ALPHA);
    Fade(newPicture, MIN_ALPHA, MAX_ALPHA);
    // Stops the callback of a step still under way, which would otherwise hide its picture and
    // advance the stage on its own schedule. ShowOnly below hides that picture instead.
    _animationSequence.Kill();
    engine::Handle<FieldAnimationController> self(this);
    engine::Handle<engine::SpriteRenderer> stepped(oldPicture);
    _animationSequence = NewSequence();
    _animationSequence.AppendInterval(ALPHA_DURATION).AppendCallback([self, stepped] {
        if (stepped) {
            stepped->GetGameObject().SetActive(false);
        }
        if (self) {
            self->UpdateStage();
        }
    });
    ShowOnly({oldPicture, newPicture});
    // The stage counts as reached when its fade starts, so a SetProgress during the fade compares
    // with the new stage.
    _currentStage = next;
}

engine::Promise<void> FieldAnimationController::PlayCollect()
{
    if (_collectPromise) {
        // The promise stays stored after it resolves, so a later harvest or OnDestroy can meet one
        // that is already resolved.
        Utils::ResolveOnce(*_collectPromise);
    }
    _collectPromise = engine::Promise<void>();
    Fade(ready.Get(), MAX_ALPHA, MIN_ALPHA);
    // Ends any pending growth step, whose callback would call UpdateStage and bring a growth
    // picture back during the harvest.
    _animationSequence.Kill();
    engine::Handle<FieldAnimationController> self(this);
    // The harvest picture stays for 1.5 seconds and fades for 0.25, so the promise resolves after
    // about 1.75. This sequence is not kept in _animationSequence, so a Step does not kill it.
    NewSequence()
        .AppendInterval(HARVEST_DURATION)
        .AppendCallback([picture = harvest, owner = GetGameObject().LifeToken()] { FadeTo(picture, MIN_ALPHA, ALPHA_DURATION, owner); })
        .AppendInterval(ALPHA_DURATION)
        .AppendCallback([self] {
            // Whichever harvest is current when this one ends is over too.
            if (self && self->_collectPromise) {
                Utils::ResolveOnce(*self->_collectPromise);
            }
        });
    ShowOnly({ready.Get(), harvest.Get()});
    return *_collectPromise;
}

void FieldAnimationController::OnDestroy()
{
    // The harvest sequence is tied to the object's life, so whoever waits for the harvest is
    // released here.
    if (_collectPromise) {
        Utils::ResolveOnce(*_collectPromise);
    }
}

engine::SpriteRenderer* FieldAnimationController::Picture(GrassStage stage) const
{
    switch (stage) {
    case GrassStage::Stage1:
        return stage1.Get();
    case GrassStage::Stage2:
        return stage2.Get();
    case GrassStage::Stage3:
        return stage3.Get();
    case GrassStage::Ready:
        return ready.Get();
    case GrassStage::Unknown:
        break;
    }
    return nullptr;
}

void FieldAnimationController::ShowOnly(std::initializer_list<engine::SpriteRenderer*> shown) const
{
    // Null pictures are skipped before the search, so a null in the list, such as Picture gives
    // for an unassigned sprite, does no harm.
    for (engine::SpriteRenderer* picture : {stage1.Get(), stage2.Get(), stage3.Get(), ready.Get(), harvest.Get()}) {
        if (picture != nullptr) {
            picture->GetGameObject().SetActive(std::find(shown.begin(), shown.end(), picture) != shown.end());
        }
    }
}

void FieldAnimationController::Fade(engine::SpriteRenderer* picture, float from, float to) const
{
    SetOpacity(picture, from);
    FadeTo(picture, to, ALPHA_DURATION, GetGameObject().LifeToken());
}

engine::Sequence FieldAnimationController::NewSequence() const
{
    return engine::Sequence::Create().SetLink(GetGameObject().LifeToken());
}
