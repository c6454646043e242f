#pragma once
// Base of what a canvas draws and what pointer raycasts hit: a colour, whether
// it is a raycast target, whether the masks above clip it, and its rectangle.
// Derived graphics say what they draw.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
struct UiDrawItem;

class Graphic : public Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // An unmaskable graphic is drawn and hit outside the masks above it.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value) { _maskable = value; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas above, or null outside any canvas.
    Canvas* GetCanvas() const;

    // Whether the screen point lies on the graphic: inside its rectangle.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const;
    // The rectangle drawn, in the element's own space.
    virtual engine::Rect DrawnLocalRect() const;
    // Fills the kind and the content of the draw item (geometry, tint and clip
    // are already set); false when there is nothing to draw.
    virtual bool FillDrawItem(UiDrawItem& item) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(); }
    // The graphic's content changed what it asks of the layout.
    void MarkLayoutDirty();

private:
    engine::Color _color = engine::Color::White();
    bool _raycastTarget = true;
    bool _maskable = true;
};

} // namespace engine
