#pragma once
// A rectangle centred on the collider's offset.

#include "engine/scene/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size)
    {
        _size = size;
        MarkShapeChanged();
    }

protected:
    bool ContainsLocal(Vector2 point) const override;
    Rect LocalBounds() const override;

private:
    Vector2 _size{1, 1};
};

} // namespace engine
