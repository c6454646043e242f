#pragma once
// One crop cell of the planting panel: the crop's icon (grey and not
// draggable while the crop is locked), the player's count of it, the orders
// that need it and a "new" badge the first time it is shown. A press held
// long enough shows the contract's hint, and its release then plants nothing.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>

class Contract;
class DragItem;
class WhereNeedPanel;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class PlantingItemView : public engine::Component {
public:
    static constexpr float HINT_APPEAR_DELAY = 0.4f;
    // How long a press must last before its release no longer plants.
    static constexpr float DISABLE_TAP_DELAY = 0.3f;
    // How soon after the hint hides the cell takes taps again.
    static constexpr float ENABLE_TAP_DELAY = 0.1f;
    // Distance from the press point, in screen widths, at which a drag leaves the cell.
    static constexpr float VICINITY = 0.075f;

    // Set on the template.
    engine::Handle<DragItem> dragItem;
    engine::Handle<engine::Image> imgContent;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> newCultivation;
    engine::Handle<engine::Text> newCultivationText;
    engine::Handle<engine::GameObject> amountPanel;
    engine::Handle<engine::Text> amountText;
    engine::Handle<WhereNeedPanel> deliveryPanel;

    // Taken from the cell's own image.
    engine::Handle<engine::Image> imgBack;
    std::shared_ptr<::Contract> contract;
    std::optional<engine::Promise<std::optional<engine::Sprite>>> LoadImagePromise;
    engine::ReactiveProperty<bool> LeftVicinity{false};

    bool HasContract() const { return contract != nullptr; }
    bool Initialized() const { return initialized; }

    // Shows the crop, or hides the cell for none.
    void Set(std::shared_ptr<::Contract> c);
    void SetEnabledState(bool isEnabled);
    void SetDelivery();
    void SetAmount();
    void SetNewCultivation();
    void ShowBack();
    void HideBack();
    void Init();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadIcon();
    void SetupHint();
    void OnHintShown(bool shown);
    void WatchDistance();

    bool initialized = false;
    bool _needDisable = false;
    engine::Disposable amountSub;
    engine::Disposable _hintWatch;
    engine::Disposable _distanceWatch;
    engine::Sequence _tapSwitch;
};
