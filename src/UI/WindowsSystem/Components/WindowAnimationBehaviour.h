#pragma once
// Belongs to one state of the animator on its window's object: it tells when
// that opening or closing animation runs and when it has finished. Add it
// after the animator.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"

#include <string>

class WindowAnimationBehaviour : public engine::Component {
public:
    enum class ClipType { Opening, Closing };

    // The state that carries the behaviour.
    std::string stateName;
    ClipType animationType = ClipType::Opening;
    // Set on entering the state (notified even when already set), cleared on leaving it.
    engine::ReactiveProperty<bool> AnimationInProgress{false};
    // Raised after leaving the state, once AnimationInProgress is cleared.
    engine::Event<const WindowAnimationBehaviour&> AnimationFinished;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _entered;
    engine::Disposable _exited;
};
