/*
 * Moves a state machine along by frame time and turns ready transitions into state changes that
 * handlers hear as events. Update feeds Advance, which moves the clock, asks ReadyTransition for a
 * way out, clears the triggers it used and calls Enter; Play and ResetToEntry end in Enter too.
 * Parameters of every type share one map of floats, which the setters write and Holds reads. The
 * current state is a pointer into the controller's state list, so that list must not change while
 * an animator uses it.
 */
#include "engine/scene/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // The current state still points into the old controller, which may be freed here, so
    // ResetToEntry has to follow at once. It nulls the pointer before entering, so no StateExited
    // is raised for the old state.
    _controller = std::move(controller);
    ResetToEntry();
}

bool Animator::HasState(std::string_view name) const
{
    return _controller != nullptr && _controller->FindState(name) != nullptr;
}

std::vector<std::string> Animator::ClipNames() const
{
    std::vector<std::string> names;
    if (_controller != nullptr) {
        for (const auto& state : _controller->States) {
            names.push_back(state.Name);
        }
    }
    return names;
}

bool Animator::HasParameter(std::string_view name) const
{
    return _controller != nullptr && _controller->FindParameter(name) != nullptr;
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime)
{
    const AnimatorController::State* target = _controller != nullptr ? _controller->FindState(state) : nullptr;
    if (target == nullptr) {
        Log::Write(LogLevel::Warning, "Animator on '" + Name() + "': state '" + std::string(state) + "' could not be found");
        return;
    }
    // With an explicit time even the current state is entered again, raising both events; 0.5 on a
    // state of 2 seconds sets its clock to 1.
    if (target == _state && !normalizedTime) {
        return;
    }
    Enter(*target, normalizedTime.value_or(0) * target->Duration);
}

const std::string& Animator::CurrentStateName() const
{
    static const std::string none;
    return _state != nullptr ? _state->Name : none;
}

float Animator::NormalizedTime() const
{
    if (_state == nullptr) {
        return 0;
    }
    // A state without duration counts as finished at once, which avoids dividing by zero and lets
    // its exitTime transitions fire in the same step.
    return _state->Duration > 0 ? _stateTime / _state->Duration : 1;
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetValue(name, value ? 1.0f : 0.0f);
}

void Animator::SetInteger(std::string_view name, int value)
{
    // A float holds whole numbers exactly up to 16777216; 16777217 would read back as 16777216.
    SetValue(name, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view name, float value)
{
    SetValue(name, value);
}

void Animator::SetTrigger(std::string_view name)
{
    SetValue(name, 1);
}

void Animator::ResetTrigger(std::string_view name)
{
    SetValue(name, 0);
}

bool Animator::GetBool(std::string_view name) const
{
    return Value(name) != 0;
}

int Animator::GetInteger(std::string_view name) const
{
    return static_cast<int>(Value(name));
}

float Animator::GetFloat(std::string_view name) const
{
    return Value(name);
}

void Animator::Advance(float seconds)
{
    if (_state == nullptr) {
        return;
    }
    // Handlers called from Enter may destroy this animator or change its state, so the loop tests
    // both before each pass.
    Handle<Animator> self(this);
    _stateTime += seconds * _speed * _state->Speed;
    // Each state can be passed through at most once per step, so transitions
    // without duration cannot spin forever.
    for (std::size_t passes = 0; self && _state != nullptr && passes <= _controller->States.size(); ++passes) {
        const AnimatorController::Transition* transition = ReadyTransition();
        if (transition == nullptr) {
            return;
        }
        float rate = _speed * _state->Speed;
        // Time past the end is turned back into unscaled seconds, then scaled for the target. With
        // duration 1, clock 1.25 and both speeds 1, 0.25 is left; a target of speed 2 starts at
        // 0.5. Transitions without exitTime start the target at 0.
        float leftover = transition->ExitTime && rate > 0 ? std::max(0.0f, _stateTime - _state->Duration) / rate : 0;
        // The target must exist, as the result is dereferenced directly. Parse keeps only such
        // transitions; a controller made in code has to do the same.
        const AnimatorController::State& target = *_controller->FindState(transition->To);
        // Clearing comes before Enter, so a trigger set again by a handler survives, and one
        // trigger cannot carry the loop through two transitions.
        ConsumeTriggers(*transition);
        Enter(target, leftover * _speed * target.Speed);
    }
}

void Animator::Update()
{
    Advance(Time::DeltaTime());
}

void Animator::OnEnable()
{
    if (_resetOnEnable) {
        _resetOnEnable = false;
        ResetToEntry();
    }
}

void Animator::OnDisable()
{
    // The choice is taken at disabling; changing the setting while disabled does not affect the
    // next enabling.
    _resetOnEnable = !_keepStateOnDisable;
}

void Animator::ResetToEntry()
{
    _values.clear();
    _state = nullptr;
    _stateTime = 0;
    if (_controller == nullptr) {
        return;
    }
    for (const auto& parameter : _controller->Parameters) {
        // This fills the map that SetValue checks names against. Triggers start unset whatever
        // default they were given.
        _values[parameter.Name] = parameter.Type == AnimatorController::ParameterType::Trigger ? 0 : parameter.Default;
    }
    if (const AnimatorController::State* entry = _controller->EntryState()) {
        Enter(*entry, 0);
    }
}

void Animator::Enter(const AnimatorController::State& state, float stateSeconds)
{
    Handle<Animator> self(this);
    const AnimatorController::State* previous = _state;
    // State and clock change before the events, so a StateExited handler already reads the new
    // state and gets the old one's name as its argument.
    _state = &state;
    _stateTime = stateSeconds;
    if (previous != nullptr) {
        StateExited(previous->Name);
    }
    if (self) {
        StateEntered(state.Name);
    }
}

const AnimatorController::Transition* Animator::ReadyTransition() const
{
    // List order is priority: the first transition that is ready wins.
    for (const auto& transition : _controller->Transitions) {
        // A transition from any state skips its own target, or it would keep re-entering it; a
        // state can return to itself only when "from" names it.
        bool fromHere = transition.From.empty() ? transition.To != _state->Name : transition.From == _state->Name;
        if (!fromHere || (transition.Conditions.empty() && !transition.ExitTime)) {
            continue;
        }
        if (transition.ExitTime && NormalizedTime() < 1) {
            continue;
        }
        bool holds = std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
            [this](const AnimatorController::Condition& condition) { return Holds(condition); });
        if (holds) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::Holds(const AnimatorController::Condition& condition) const
{
    // A name without a value reads as 0, so IfNot holds for it and If does not.
    float value = Value(condition.Parameter);
    switch (condition.Mode) {
    case AnimatorController::ConditionMode::If:
        return value != 0;
    case AnimatorController::ConditionMode::IfNot:
        return value == 0;
    case AnimatorController::ConditionMode::Greater:
        return value > condition.Threshold;
    case AnimatorController::ConditionMode::Less:
        return value < condition.Threshold;
    case AnimatorController::ConditionMode::Equals:
        return value == condition.Threshold;
    case AnimatorController::ConditionMode::NotEqual:
        return value != condition.Threshold;
    }
    return false;
}

void Animator::ConsumeTriggers(const AnimatorController::Transition& transition)
{
    for (const auto& condition : transition.Conditions) {
        const auto* parameter = _controller->FindParameter(condition.Parameter);
        if (parameter != nullptr && parameter->Type == AnimatorController::ParameterType::Trigger) {
            _values[parameter->Name] = 0;
        }
    }
}

void Animator::SetValue(std::string_view name, float value)
{
    auto found = _values.find(name);
    if (found == _values.end()) {
        Log::Write(LogLevel::Warning, "Animator on '" + Name() + "': parameter '" + std::string(name) + "' does not exist");
        return;
    }
    found->second = value;
}

float Animator::Value(std::string_view name) const
{
    auto found = _values.find(name);
    return found != _values.end() ? found->second : 0;
}

} // namespace engine
