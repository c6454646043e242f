#pragma once
// What a VisibilityController shows and hides: a list row.

namespace engine {
class RectTransform;
}

class VisibilityControlTarget {
public:
    virtual ~VisibilityControlTarget() = default;

    virtual bool IsVisible() const = 0;
    virtual void OnVisible() = 0;
    virtual void OnInvisible() = 0;
    // The rectangle tested against the scroll area; null when gone.
    virtual engine::RectTransform* Transform() const = 0;
};
