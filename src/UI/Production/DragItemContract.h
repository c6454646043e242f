#pragma once
// A contract cell of a production panel: dropped on the panel or tapped, it
// asks the view to run its contract. A press held for the hint's delay only
// shows the contract's hint: its release runs nothing.

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

class BasicButton;
class Contract;
class DragItem;
class HintDisplayBase;
class ProductionViewBase;

namespace engine {
class Button;
class Image;
} // namespace engine

class DragItemContract : public engine::Component {
public:
    static constexpr float HINT_APPEAR_DELAY = 0.4f;
    // How soon after the hint hides the cell takes taps again.
    static constexpr float ENABLE_AFTER_HINT_SECONDS = 0.05f;
    // A drag this far from the press, in screen widths, takes the hint away.
    static constexpr float HINT_HIDE_DISTANCE = 0.05f;

    // Set on the template.
    engine::Handle<DragItem> drag;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> btn;
    engine::Handle<BasicButton> basicButton;

    void Init(std::shared_ptr<::Contract> contract, ProductionViewBase* view);
    const std::shared_ptr<::Contract>& Contract() const { return _contract; }
    ProductionViewBase* ProductionView() const { return _view.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowIcon();
    void SetupHint();
    void OnHintShown(bool shown);
    void HideHintOnDrag(std::optional<float> distance);
    void SetTappable(bool tappable);
    void OnSuccess();

    std::shared_ptr<::Contract> _contract;
    engine::Handle<ProductionViewBase> _view;
    bool _needDisable = false;
    engine::Sequence _tapSwitch;
    engine::CompositeDisposable _listeners;
    engine::Disposable _hintWatch;
    engine::Handle<HintDisplayBase> _hintDisplay;
};
