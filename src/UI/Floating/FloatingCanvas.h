#pragma once
// The world-space canvas that carries a panel over its map object: it floats
// the content as high as the screen allows between two heights above its root,
// scales with the camera's zoom so the panel keeps its size on the screen, and
// hides while a window is open. Panels refit themselves after each rescale.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <optional>

namespace engine {
class Collider2D;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

class FloatingCanvas : public engine::Component {
public:
    static constexpr float INITIAL_ORTHOGRAPHIC_SIZE = 2.0f;
    static constexpr float VIEWPORT_VALID_MIN = 0.001f;

    // Set on the template: the canvas object that is moved and scaled, the
    // content made into it on Init, and the starting floating heights.
    engine::GameObject* canvas = nullptr;
    std::optional<engine::Template> contentTemplate;
    float initialMaxHeight = 0.0f;
    float initialMinHeight = 0.0f;

    // Raised after the canvas scale changed.
    engine::Event<> OnScaleEvent;
    float MaxFloatingHeight = 0.0f;
    float MinFloatingHeight = 0.0f;
    // When set, the content floats at the collider's top.
    engine::Handle<engine::Collider2D> TargetCollider2D;

    // Makes the content, once; a canvas without a content template logs and stays empty.
    void Init();
    // Puts the canvas under parent at its origin; a missing parent is ignored.
    void SetParent(engine::GameObject* parent);
    // Floating heights from the first 2D collider among the object's children.
    void SetupFloating2(engine::GameObject& mapObj, float minPercent, float heightPercent);
    // Makes the node a world-space canvas laid out in the pixels of a 1080-high
    // screen at the reference zoom, as the floating panels are.
    static void MakeWorldSpace(engine::GameObject& node);
    // A panel hung under a map object outside every canvas (its bubbles) brings
    // its own world-space canvas, else nothing of it would be drawn; the canvas
    // hides while a window's panel covers part of it.
    static void EnsureDrawn(engine::GameObject& panel);
    // Places any transform over the first 2D collider of the target (an
    // inactive one is measured by activating it for the while).
    static void SetupTransformOnCollider(
        engine::Transform& canvasTarget, engine::GameObject& colliderTarget, float heightPercent, float widthPercent);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    engine::RectTransform* Content() const { return _content.Get(); }
    void SetContent(engine::RectTransform* content);
    engine::GameObject* Canvas() const { return canvas; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateVisibility();
    void UpdateScale();
    void UpdatePosition();
    void Step();
    static void PlaceByBounds(engine::Transform& target, const engine::Collider2D& collider, float heightPercent,
        float widthPercent);

    engine::Handle<engine::RectTransform> _content;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    float initialSize = INITIAL_ORTHOGRAPHIC_SIZE;
    float currentSize = INITIAL_ORTHOGRAPHIC_SIZE;
    bool _initialized = false;
    bool _isActive = true;
    std::array<engine::Vector3, 4> fourCornersArray{};
    engine::Disposable _visibility;
};
