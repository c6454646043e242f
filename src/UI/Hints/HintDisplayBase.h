#pragma once
// The behaviour on a UI element that owns a hint: raising ShowHint opens the
// hint through the show function its setup gave, lowering it hides the hint.
// While the hint is open the display computes the screen point that anchors
// it; the display classes add the input rules of opening and closing.

#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/RelativePosition.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

class HintBase;

namespace engine {
class RectTransform;
} // namespace engine

class HintDisplayBase : public engine::Component {
public:
    static constexpr int POSITION_INIT_DELAY = 5;

    RelativePosition relativePosition;
    engine::ReactiveProperty<bool> ShowHint{false};
    std::function<HintBase*()> HintShowAction;
    // The anchor in screen pixels (origin bottom-left).
    engine::ReactiveProperty<std::optional<engine::Vector3>> ScreenDisplayPosition;
    DisplayPosition displayPosition = DisplayPosition::Transform;
    FixPosition HintFixPosition = FixPosition::None;
    engine::Vector3 StaticOffset;
    std::optional<engine::Vector2> displayOffset;
    std::optional<engine::Vector2> displayPivot;
    std::optional<bool> DelayAppear;
    std::optional<bool> DelayHide;

    HintBase* Current() const { return current.Get(); }

    HintDisplayBase& SetPosition(DisplayPosition pos);
    HintDisplayBase& SetPivotPosition(FixPosition pos);
    HintDisplayBase& SetStaticOffset(float x, float y);
    HintDisplayBase& SetRelativePosition(RelativePosition position);
    HintDisplayBase& SetRelativePosition(RelativePositionX x, RelativePositionY y);
    HintDisplayBase& SetDisplayOffset(float x, float y);
    HintDisplayBase& SetDisplayPivot(float x, float y);
    HintDisplayBase& SetDelayAppear(bool value);
    HintDisplayBase& SetDelayHide(bool value);

protected:
    void Awake() final;
    void LateUpdate() final;
    void OnDisable() final { DoOnDisable(); }
    void OnDestroy() final { DoOnDestroy(); }

    virtual void AfterAwake() {}
    virtual void OnShownUpdate();
    virtual void PreShownReset();
    // Runs on every late frame, after the placement.
    virtual void OnUpdate() {}
    virtual void OnHideHint();
    virtual void DoOnDestroy() { OnHideHint(); }
    virtual void DoOnDisable() { OnHideHint(); }
    // Whether the element lies at least that squared world distance from recorded.
    bool HasMovedFrom(engine::Vector3 recorded, float sqrDistance) const;

    engine::RectTransform* rect = nullptr;
    engine::Handle<HintBase> current;

private:
    void Open();
    engine::Vector2 RelativeOffset() const;
    std::optional<engine::Vector3> ScreenPoint(engine::Vector2 relative) const;
    engine::Vector3 ProjectLocal(engine::Vector3 localPoint) const;
    engine::Vector3 OppositeSidePoint() const;

    bool _placing = false;
    int initPositionDelay = 0;
    engine::Disposable _showSubscription;
    engine::Disposable _positionSubscription;
    engine::Disposable _closeSubscription;
};
