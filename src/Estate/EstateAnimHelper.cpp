/*
 * Turns a skin's level changes and taps into promises that chains can wait on. The show and hide
 * helpers, apart from ShowStaticAnim, judge the skin's own animation by its promise: one already
 * resolved on return means there is nothing to wait for, and the entity's programmed animation may
 * take its place. The build and change chains are put together from these helpers, and ProgramAnim
 * makes the tween sequences. Tweens and later steps go through handles, because the object or its
 * content may be destroyed in the meantime.
 */
#include "Estate/EstateAnimHelper.h"

#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EstateAnim.h"
#include "UI/Utils/PromiseUtils.h"
#include "User/Estate/UserEstateSkinComponent.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

// The programmed slides move by a hundredth of the start distance.
constexpr float ESTATE_SLIDE_HEIGHT = EstateAnimHelper::ANIM_START_DISTANCE / 100.0f;

using EstateContentHandle = engine::Handle<engine::GameObject>;
using EstateOwnerHandle = engine::Handle<MapObject>;

// The member pointer picks which of the entity's animations is wanted, so one function serves
// show, hide and click. The result points into the entity, must not outlive it, and is null
// without a user skin or an entity.
const EstateAnim* EstateAnimOf(const MapEstateSkinComponent& skin, EstateAnim EntityEstate::*anim)
{
    const UserEstateSkinComponent* model = skin.UserSkin();
    const EntityEstate* entity = model != nullptr ? model->entityEstate() : nullptr;
    return entity != nullptr ? &(entity->*anim) : nullptr;
}

// A missing animation and one with a time of 0 or less are treated alike, so after a true result
// the pointer may be dereferenced.
bool HasProgramTime(const EstateAnim* anim) { return anim != nullptr && anim->Time > 0.0f; }

// The animation must not be null here; callers rule that out beforehand.
engine::Promise<void> PlayProgrammed(MapEstateSkinComponent& skin, const EstateAnim* anim)
{
    return EstateAnimHelper::ProgramAnim(*skin.MapObject, anim->Type, anim->Time);
}

float WaitTimeOf(const MapEstateSkinComponent& skin)
{
    const UserEstateSkinComponent* model = skin.UserSkin();
    return model != nullptr ? model->WaitTime : 0.0f;
}

void SetEstateContentHeight(const EstateContentHandle& content, float y)
{
    // Once the content is gone this does nothing. Otherwise the position is read back first, so
    // that x and z stay as they are.
    if (content) {
        engine::Vector3 position = content->GetTransform().LocalPosition();
        position.y = y;
        content->GetTransform().SetLocalPosition(position);
    }
}

// The lambdas hold copies of the handle, so the tween may outlive the content: reading then gives
// 0 and writing has no effect. The alpha and scale tweens below work the same way.
engine::Tween EstateHeightTween(const EstateContentHandle& content, float height, float duration)
{
    return engine::Tween::To([content] { return content ? content->GetTransform().LocalPosition().y : 0.0f; },
        [content](float y) { SetEstateContentHeight(content, y); }, height, duration);
}

engine::Tween EstateAlphaTween(const EstateOwnerHandle& owner, float alpha, float duration)
{
    return engine::Tween::To([owner] { return owner ? owner->Alpha() : 0.0f; },
        [owner](float value) {
            if (owner) {
                owner->SetAlpha(value);
            }
        },
        alpha, duration);
}

engine::Tween EstateScaleTween(const EstateContentHandle& content, engine::Vector3 scale, float duration)
{
    return engine::Tween::To([content] { return content ? content->GetTransform().LocalScale() : engine::Vector3{}; },
        [content](engine::Vector3 value) {
            if (content) {
                content->GetTransform().SetLocalScale(value);
            }
        },
        scale, duration);
}

// The factors apply to the rest scale, so an object resting at 2 and stretched by 1.05 goes to
// 2.1. The depth stays unchanged.
engine::Vector3 EstateScaled(engine::Vector3 rest, float x, float y) { return {rest.x * x, rest.y * y, rest.z}; }

// Resolves when the sequence has ended or was killed, after `atEnd`.
engine::Promise<void> PlayEstateSequence(engine::Sequence sequence, std::function<void()> atEnd)
{
    engine::Promise<void> done;
    // Resolving on the kill keeps a waiting chain from hanging when a sequence is cut short. The
    // end action comes first, so whoever waits on the promise finds the values already restored.
    sequence.OnKill([done, atEnd = std::move(atEnd)]() mutable {
            if (atEnd) {
                atEnd();
            }
            if (done.IsPending()) {
                done.Resolve();
            }
        })
        .Play();
    return done;
}

} // namespace

engine::Promise<void> EstateAnimHelper::ShowAdditionAnim(MapEstateSkinComponent& skin, int level)
{
    engine::Promise<void> own = skin.PlayAnim(SHOW_ANIM, level, false);
    const EstateAnim* programmed = EstateAnimOf(skin, &EntityEstate::ShowAnimation);
    // A pending promise means the skin's own animation is running, and it is returned as it is. If
    // it is already resolved, a programmed time above 0 starts the programmed animation; without
    // one the resolved promise lets the chain go on at once.
    return own.IsResolved() && HasProgramTime(programmed) ? PlayProgrammed(skin, programmed) : own;
}

engine::Promise<void> EstateAnimHelper::HideAdditionAnim(MapEstateSkinComponent& skin, int level)
{
    engine::Promise<void> own = skin.PlayAnim(HIDE_ANIM, level, false);
    const EstateAnim* programmed = EstateAnimOf(skin, &EntityEstate::HideAnimation);
    return own.IsResolved() && HasProgramTime(programmed) ? PlayProgrammed(skin, programmed) : own;
}

engine::Promise<void> EstateAnimHelper::ShowStaticAnim(MapEstateSkinComponent& skin, int level)
{
    engine::Promise<void> own = skin.TryPlayStaticAnim(SHOW_ANIM, level);
    const EstateAnim* programmed = EstateAnimOf(skin, &EntityEstate::ShowAnimation);
    // The own animation's promise is not consulted when there is a programmed time: if the own one
    // took 2 seconds and the programmed one 0.5, the result would resolve after 0.5.
    return HasProgramTime(programmed) ? PlayProgrammed(skin, programmed) : own;
}

engine::Promise<void> EstateAnimHelper::HideStaticAnim(MapEstateSkinComponent& skin, int level)
{
    engine::Promise<void> own = skin.TryPlayStaticAnim(HIDE_ANIM, level);
    const EstateAnim* programmed = EstateAnimOf(skin, &EntityEstate::HideAnimation);
    return own.IsResolved() && HasProgramTime(programmed) ? PlayProgrammed(skin, programmed) : own;
}

engine::Promise<void> EstateAnimHelper::BuildAnim(MapEstateSkinComponent& skin, int fromLevel, int toLevel)
{
    // The raw pointer is captured by value and may be used only after the owner handle has
    // reported the object alive in the same step.
    MapEstateSkinComponent* target = &skin;
    const EstateOwnerHandle owner(skin.MapObject);
    // Each step finds the object again: it may go while the chain waits.
    auto alive = [owner] { return owner.IsAlive(); };
    // From level 1 to 2 this means: pause, hide addition 1, show addition 2, set the content to 2.
    // Each step begins when the promise before it resolves. A step whose object has gone resolves
    // at once, so the chain still ends and a group waiting on it is not held up.
    return PromiseUtils::WaitPromise(WaitTimeOf(skin))
        .Then([=] { return alive() ? HideAdditionAnim(*target, fromLevel) : engine::Promise<void>::Resolved(); })
        .Then([=] { return alive() ? ShowAdditionAnim(*target, toLevel) : engine::Promise<void>::Resolved(); })
        .Then([=] {
            if (alive()) {
                target->SetContentToLevel(toLevel);
            }
        });
}

engine::Promise<void> EstateAnimHelper::HalfBuildAnim(MapEstateSkinComponent& skin, int toLevel)
{
    MapEstateSkinComponent* target = &skin;
    const EstateOwnerHandle owner(skin.MapObject);
    auto alive = [owner] { return owner.IsAlive(); };
    // Nothing is hidden here, which is why the old level is not needed.
    return PromiseUtils::WaitPromise(WaitTimeOf(skin))
        .Then([=] { return alive() ? ShowStaticAnim(*target, toLevel) : engine::Promise<void>::Resolved(); })
        .Then([=] {
            if (alive()) {
                target->SetContentToLevel(toLevel);
            }
        });
}

engine::Promise<void> EstateAnimHelper::ChangeAnim(MapEstateSkinComponent& skin, int fromLevel, int toLevel)
{
    MapEstateSkinComponent* target = &skin;
    const EstateOwnerHandle owner(skin.MapObject);
    // The hide starts without the skin's pause and needs no check, as the skin exists at the time
    // of the call; only the later show has to ask the handle. The chain ends with the show and
    // sets no content level itself.
    return HideStaticAnim(skin, fromLevel).Then([=] {
        return owner.IsAlive() ? ShowStaticAnim(*target, toLevel) : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> EstateAnimHelper::InteractAnim(MapEstateSkinComponent& skin)
{
    const UserEstateSkinComponent* model = skin.UserSkin();
    if (model == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The old state is read before the step to the next one, because the transition's name needs
    // both.
    const int previous = model->InteractiveState();
    const int next = skin.SetNextInteractiveState();
    MapEstateSkinComponent* target = &skin;
    const EstateOwnerHandle owner(skin.MapObject);
    auto idle = [target, owner] {
        if (owner.IsAlive()) {
            target->PlayIdleAnim();
        }
    };
    if (next != previous) {
        // A step from state 0 to state 1 asks for "idle-0-1".
        const std::string transition = "idle-" + std::to_string(previous) + "-" + std::to_string(next);
        engine::Promise<void> played = skin.TryPlayStaticAnim(transition, std::nullopt);
        // Only a pending promise counts as a playing transition. One that is already resolved
        // falls through to the click animation, as does a step that leaves the state unchanged.
        if (played.IsPending()) {
            return played.Then(idle);
        }
    }
    const EstateAnim* click = EstateAnimOf(skin, &EntityEstate::ClickAnimation);
    // No check of the time is needed: for 0 ProgramAnim resolves at once and the idle follows
    // directly.
    engine::Promise<void> clicked = click != nullptr ? PlayProgrammed(skin, click) : engine::Promise<void>::Resolved();
    return clicked.Then(idle);
}

engine::Promise<void> EstateAnimHelper::ProgramAnim(MapObject& mapObject, const std::string& animType, float time)
{
    engine::GameObject* content = mapObject.Content();
    if (content == nullptr || time <= 0.0f) {
        return engine::Promise<void>::Resolved();
    }
    const EstateOwnerHandle owner(&mapObject);
    const EstateContentHandle handle(content);
    // The squash has to come back to exactly this scale, so it is noted before any tween changes
    // it.
    const engine::Vector3 rest = content->GetTransform().LocalScale();
    auto setAlpha = [owner](float alpha) {
        if (owner) {
            owner->SetAlpha(alpha);
        }
    };
    if (animType == EstateAnim::ANIM_TYPE_HIDE) {
        setAlpha(1.0f);
        // Alpha runs from 1 to 0 and is set back to 1 before the promise resolves; otherwise the
        // object would stay invisible for whatever is shown on it next.
        return PlayEstateSequence(engine::Sequence::Create().Append(EstateAlphaTween(owner, 0.0f, time)),
            [setAlpha] { setAlpha(1.0f); });
    }
    if (animType == EstateAnim::ANIM_TYPE_SHOW) {
        setAlpha(0.0f);
        // No end action is needed, since the fade itself arrives at full alpha.
        return PlayEstateSequence(engine::Sequence::Create().Append(EstateAlphaTween(owner, 1.0f, time)), nullptr);
    }
    if (animType == EstateAnim::ANIM_TYPE_UP_HIDE) {
        SetEstateContentHeight(handle, 0.0f);
        setAlpha(1.0f);
        // Join runs the fade alongside the slide, so both take the whole time. The content rises
        // from 0 to 0.25, which is 25 / 100, and then height and alpha are reset together for the
        // next show.
        return PlayEstateSequence(engine::Sequence::Create()
                                      .Append(EstateHeightTween(handle, ESTATE_SLIDE_HEIGHT, time))
                                      .Join(EstateAlphaTween(owner, 0.0f, time)),
            [handle, setAlpha] {
                SetEstateContentHeight(handle, 0.0f);
                setAlpha(1.0f);
            });
    }
    if (animType == EstateAnim::ANIM_TYPE_DOWN_SHOW) {
        // The reverse of the upward hide: the content starts transparent at 0.25 and sinks to 0
        // while it fades in. The start values are set before the sequence so that it begins from
        // them.
        SetEstateContentHeight(handle, ESTATE_SLIDE_HEIGHT);
        setAlpha(0.0f);
        return PlayEstateSequence(engine::Sequence::Create()
                                      .Append(EstateHeightTween(handle, 0.0f, time))
                                      .Join(EstateAlphaTween(owner, 1.0f, time)),
            nullptr);
    }
    if (animType == EstateAnim::ANIM_TYPE_UP_DOWN) {
        SetEstateContentHeight(handle, 0.0f);
        // The two appended halves follow one another: a time of 1 gives 0.5 up and 0.5 down,
        // ending at the starting height.
        return PlayEstateSequence(engine::Sequence::Create()
                                      .Append(EstateHeightTween(handle, ESTATE_SLIDE_HEIGHT, time / 2.0f))
                                      .Append(EstateHeightTween(handle, 0.0f, time / 2.0f)),
            nullptr);
    }
    if (animType == EstateAnim::ANIM_TYPE_BUBBLE) {
        // A time of 1 gives four steps of 0.25. From a rest scale of 1 by 1 the content goes to
        // 0.98 by 1.05, then 0.95 by 1.08, then 0.98 by 1.04, and back to rest, growing taller as
        // it gets narrower.
        const float step = time / 4.0f;
        return PlayEstateSequence(engine::Sequence::Create()
                                      .Append(EstateScaleTween(handle, EstateScaled(rest, 0.98f, 1.05f), step))
                                      .Append(EstateScaleTween(handle, EstateScaled(rest, 0.95f, 1.08f), step))
                                      .Append(EstateScaleTween(handle, EstateScaled(rest, 0.98f, 1.04f), step))
                                      .Append(EstateScaleTween(handle, rest, step)),
            nullptr);
    }
    if (animType == EstateAnim::ANIM_TYPE_NONE) {
        // Nothing moves, yet the time still passes, so a chain waiting on this kind is held for
        // its full length.
        return PromiseUtils::WaitPromise(time);
    }
    return engine::Promise<void>::Resolved();
}
