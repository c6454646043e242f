#pragma once
// A bubble with two option buttons, each side shown only when needed; it
// grows in when it starts.

#include "UI/ConcretePanels/ConcreteUiPanel.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

class BasicButton;

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class BubbleOptions : public ConcreteUiPanel {
public:
    static constexpr float APPEAR_TIME = 0.5f;

    // Set on the template.
    engine::Handle<engine::Image> ItemLeft;
    engine::Handle<engine::Image> IconLeft;
    engine::Handle<BasicButton> ButtonLeft;
    engine::Handle<engine::GameObject> LensLeft;
    engine::Handle<engine::Image> ItemRight;
    engine::Handle<engine::Image> IconRight;
    engine::Handle<BasicButton> ButtonRight;
    engine::Handle<engine::RectTransform> innerContent;
    engine::Handle<engine::CanvasGroup> innerContentCanvasGroup;

    using ConcreteUiPanel::Init;
    void Init(bool needLeft, std::function<void()> onLeftClick, bool needRight, std::function<void()> onRightClick);
    // Green item and no lens when the player has enough for the left option.
    void SetLeftEnough(bool enough);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitSide(BasicButton* button, bool need, std::function<void()> onClick);

    std::optional<engine::Vector3> _endScale;
    engine::Sequence _lastSequence;
    engine::CompositeDisposable _clicks;
};
