#pragma once
// Tells its target whether it lies inside the scroll area: whenever the area
// scrolls, and on physics steps when the target's rectangle has moved.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine
class VisibilityControlTarget;

class VisibilityController : public engine::Component {
public:
    VisibilityControlTarget* Target = nullptr;
    bool Inited = false;
    engine::Handle<engine::ScrollRect> myScroll;

    // A row destroyed before it ever woke gets no OnDestroy, and the area must not call it afterwards.
    ~VisibilityController() override;

    void Init(VisibilityControlTarget* target, engine::ScrollRect* scrollRect);
    // The scroll position the area reports is not needed.
    void Check(engine::Vector2 vec = {});
    // Whether the target's rectangle overlaps the scroll area's.
    bool CheckIsVisible() const;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The target's world corners at the last test, to see whether it moved.
    std::optional<engine::Rect> TargetPlace() const;

    engine::Disposable _scrolled;
    std::optional<engine::Rect> _checkedPlace;
};
