#pragma once
// An operation of the content library in progress (a catalogue load, an asset
// load, a size query): whether it is done, how far it got, whether it
// succeeded, the failure's exception and the result. Copies share the state;
// callers look at it once per frame.

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

enum class ContentStatus { None, Succeeded, Failed };

template <typename T>
class ContentOperation {
public:
    ContentOperation() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->Status != ContentStatus::None; }
    // 0 to 1; 1 once done.
    float PercentComplete() const { return IsDone() ? 1.0f : _state->Percent; }
    ContentStatus Status() const { return _state->Status; }
    const std::exception_ptr& OperationException() const { return _state->Error; }
    // Only after success.
    const T& Result() const { return *_state->Result; }

    bool operator==(const ContentOperation& other) const { return _state == other._state; }

    // The library's side, through any copy. Settling a done operation changes nothing.
    void SetPercent(float percent) const { _state->Percent = percent; }
    void Succeed(T result) const
    {
        if (!IsDone()) {
            _state->Result = std::move(result);
            _state->Status = ContentStatus::Succeeded;
        }
    }
    void Fail(std::exception_ptr error) const
    {
        if (!IsDone()) {
            _state->Error = std::move(error);
            _state->Status = ContentStatus::Failed;
        }
    }

private:
    struct State {
        ContentStatus Status = ContentStatus::None;
        float Percent = 0;
        std::optional<T> Result;
        std::exception_ptr Error;
    };

    std::shared_ptr<State> _state;
};

} // namespace engine
