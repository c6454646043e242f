/*
 * Plays the object's animations through its MapObjectAnimQueueComponent, with an optional sound
 * beside them. Execute, its queue callbacks and OnSkip settle the same _animPromise through
 * ResolveOnce, so whichever comes first ends the step. The choice methods work on parameter 0, the
 * animation name.
 */
#include "Static/Story/Actions/Base/AnimAction.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

std::string AnimAction::SoundPath() const { return SoundManager::GetSoundUrl(Sound()); }

const ActionType& AnimAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* AnimAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Название анимации", "idle", V::String},
        {1, "Повторы", "1", V::Int},
        {2, "Звук", "", V::String},
        {3, "Стоп посл. кадр?", "0", V::Bool},
    };
    return &values;
}

engine::Promise<void> AnimAction::Execute()
{
    // Parameter 3 asks to stay on the last frame, hence the negation.
    const bool playIdleNext = !BoolParam(3);
    const int plays = IntParam(1);
    if (const std::string sound = Sound(); !sound.empty() && Game::Sound) {
        Game::Sound->PlaySound(sound, 1);
    }
    ::MapObject* object = MapObject();
    // The sound has already started by now; without an object only the animation is left out.
    if (object == nullptr) {
        Utils::ResolveOnce(_animPromise);
        return _animPromise;
    }
    auto& queue = object->AddMapComponent<MapObjectAnimQueueComponent>();
    const std::string name = Utils::RegexString(StringParam(0));
    // This copy shares its state with _animPromise, so the callbacks can resolve it without
    // touching the action.
    const engine::Promise<void> done = _animPromise;
    if (plays < 1) {
        queue.PlayAnim(name, false, playIdleNext, false).Done([done] { Utils::ResolveOnce(done); });
        return _animPromise;
    }
    // Earlier entries are dropped first, so these plays do not wait behind them. With 3 plays,
    // three entries are queued and only the third one's promise is waited for.
    queue.StopQueue();
    engine::Promise<void> last = engine::Promise<void>::Resolved();
    for (int play = 0; play < plays; ++play) {
        last = queue.PlayAnim(name, false, playIdleNext, false);
    }
    last.Done([done] { Utils::ResolveOnce(done); });
    return _animPromise;
}

engine::Promise<void> AnimAction::SkipExecute()
{
    if (::MapObject* object = MapObject()) {
        auto& queue = object->AddMapComponent<MapObjectAnimQueueComponent>();
        queue.StopQueue();
        queue.PlayIdle();
    }
    return engine::Promise<void>::Resolved();
}

void AnimAction::OnSkip() { Utils::ResolveOnce(_animPromise); }

// Static and taking any action, so that IdleAnimAction can offer the same list.
std::vector<IDropAction::Choice> AnimAction::AnimationsOf(const AbstractAction& action)
{
    std::vector<Choice> choices;
    const ::MapObject* object = action.MapObject();
    if (AbstractAnimationController* controller = object != nullptr ? object->AnimationController.Get() : nullptr) {
        for (const std::string& name : controller->GetAnimations()) {
            choices.emplace_back(name, name);
        }
    }
    return choices;
}

std::vector<IDropAction::Choice> AnimAction::Drop() const { return AnimationsOf(*this); }

std::string AnimAction::SelectDrop() const { return StringParam(0); }

void AnimAction::SetSelectDrop(const std::string& value)
{
    SetParam(0, value);
    // The new choice is also played on the object, with the name as given; Execute passes it
    // through RegexString first.
    if (::MapObject* object = MapObject()) {
        object->AddMapComponent<MapObjectAnimQueueComponent>().PlayAnim(value, false, true, true);
    }
}
