#pragma once
// A badge with the helicopter order's picture and progress ("3/10"): it pops
// in when an order becomes active, flies a copy of the picture in when the
// progress grows, and pops out a second after the order can be ended. It stays
// hidden until someone calls Init.

#include "Events/UserEvents.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class UserEstateOrder;

class HudEstateOrderIndicator : public engine::Component {
public:
    static constexpr float FLIGHT_FADE_DURATION = 0.5f;
    static constexpr float FLIGHT_ALPHA = 0.7f;
    static constexpr float FLIGHT_DURATION = 1.0f;
    static constexpr float HIDE_AFTER_END_DELAY = 1.0f;
    static constexpr float POP_FADE_DURATION = 0.5f;
    static constexpr float POP_GROW_SCALE = 1.2f;
    static constexpr float POP_GROW_DURATION = 0.3f;
    static constexpr float POP_SETTLE_DURATION = 0.2f;

    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Image> heliImage;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::RectTransform> spawnPoint;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Image> circle;
    std::shared_ptr<UserEstateOrder> Order;
    std::optional<engine::Promise<void>> addPromise;
    int currentValue = 0;
    std::string imageName;
    bool init = true;

    void Init();
    void Refresh();
    void Show() { ToggleVisible(true); }
    void Hide() { ToggleVisible(false); }
    engine::Promise<void> AddItem();
    void UpdateCount();
    void ToggleVisible(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnActiveOrderUpdated(const UserEvents::EstateActiveOrderUpdated& event);
    bool FlightRunning() const { return addPromise.has_value() && addPromise->IsPending(); }

    bool _listening = false;
    engine::Sequence _popSequence;
    engine::Sequence _hideDelay;
    engine::Tween _imageFade;
};
