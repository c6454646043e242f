#pragma once
// A bubble with one icon and a click over a map object: it grows in when it
// starts and again each time it is shown, and may jump for ever.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <string_view>

class BasicButton;

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class BubbleIcon : public ConcreteUiPanel {
public:
    static constexpr float APPEAR_TIME = 0.5f;
    static constexpr std::string_view OK_ICON = "Icons/galka_big";

    // Set on the template.
    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::RectTransform> innerContent;
    engine::Handle<engine::CanvasGroup> innerContentCanvasGroup;

    using ConcreteUiPanel::Init;
    // Binds the bubble; the button runs the action set afterwards, the icon starts hidden.
    engine::GameObject& Init(::MapObject* obj) override;
    void Init(std::function<void()> onClick) { SetCallbackAction(std::move(onClick)); }
    void SetIconVisible(bool visible);
    void SetSprite(std::optional<engine::Sprite> sprite, bool visible);
    // Up by height and back in halfTime each, for ever; once per bubble.
    void SetJumpingAnimation(float halfTime, float height);
    engine::Image* Icon() const { return icon.Get(); }
    // The tick bubble over obj, its click running onClick; null when it cannot be made.
    static BubbleIcon* SpawnOkPanel(::MapObject& obj, std::function<void()> onClick);
    bool IsJumping() const { return anim.IsActive(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Appear();
    void StartJump();

    std::optional<engine::Vector3> _endScale;
    engine::Sequence _lastSequence;
    engine::Sequence anim;
    float _jumpHalfTime = 0.0f;
    float _jumpHeight = 0.0f;
    float _jumpBase = 0.0f;
    engine::Disposable _click;
};
