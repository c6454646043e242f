#pragma once
// Runs an animator state machine (see AnimatorController) on its object: the
// current state with its normalised time, advanced by the frame time while the
// component is enabled, the parameters, and events when a state is entered or
// left. It moves no pictures itself.

#include "engine/core/Event.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    enum class CullingMode { AlwaysAnimate, CullCompletely };

    // Sets the parameters to their defaults and enters the entry state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    bool HasState(std::string_view name) const;
    // The clip names: one per state.
    std::vector<std::string> ClipNames() const;
    bool HasParameter(std::string_view name) const;

    // Enters the state at the normalised time. Without a time, asking for the
    // current state leaves it playing. An unknown state is logged and ignored.
    void Play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);
    // Empty without a controller.
    const std::string& CurrentStateName() const;
    // Time in the state over its duration: 1 at its end, growing past 1 while it stays.
    float NormalizedTime() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool KeepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }
    CullingMode Culling() const { return _culling; }
    void SetCulling(CullingMode mode) { _culling = mode; }

    // Unknown parameters are logged and ignored.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Advances the state by the seconds and follows the transitions that are ready.
    void Advance(float seconds);

    engine::Event<const std::string&> StateEntered;
    engine::Event<const std::string&> StateExited;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetToEntry();
    void Enter(const AnimatorController::State& state, float stateSeconds);
    const AnimatorController::Transition* ReadyTransition() const;
    bool Holds(const AnimatorController::Condition& condition) const;
    void ConsumeTriggers(const AnimatorController::Transition& transition);
    void SetValue(std::string_view name, float value);
    float Value(std::string_view name) const;

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorController::State* _state = nullptr;
    // Seconds of the state's own clock (already multiplied by the speeds).
    float _stateTime = 0;
    std::map<std::string, float, std::less<>> _values;
    float _speed = 1;
    bool _keepStateOnDisable = false;
    bool _resetOnEnable = false;
    CullingMode _culling = CullingMode::AlwaysAnimate;
};

} // namespace engine
