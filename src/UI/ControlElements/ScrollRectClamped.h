#pragma once
// Back and forward buttons that step a scroll list by one item or by a fixed
// length, hidden at the ends when asked.

#include "UI/ControlElements/ScrollType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ScrollRect;
}

class BasicButton;

class ScrollRectClamped : public engine::Component {
public:
    // Set on the template; the buttons are optional.
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<BasicButton> backBtn;
    engine::Handle<BasicButton> forwardBtn;
    // One step in UI units; 0 steps by one item.
    float stepLenght = 0;
    float duration = 0.3f;
    bool hideBtn = true;
    ScrollType scrollDirection = ScrollType::Horizontal;
    float epsilon = 0.001f;

    void Prev() { Scroll(-1); }
    void Next() { Scroll(1); }

protected:
    void Start() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void Scroll(float direction);
    float ContentSize() const;
    float ViewSize() const;
    float Position() const;
    void ApplyVisibility(engine::Vector2 position);

    engine::Tween _tween;
    engine::CompositeDisposable _subscriptions;
};
