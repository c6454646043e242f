#pragma once
// The offers the delivery car brought back: one is marked (the first at
// opening), and the player buys it or discards them all; either closes the
// window without waiting for the answer. Offers beyond the window's slots are
// not shown, and buy is off while no offer is marked.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}
class ButtonText;
class DeliveryChooseResultView;
class MapObjectDeliveryCar;
class TagGraphicsEnabler;
class TimerTitlePanel;
class WindowsController;

class DeliveryChooseResultWindow : public AbstractWindow {
public:
    // Every other window closed; null when refused.
    static DeliveryChooseResultWindow* Of(WindowsController& windows, MapObjectDeliveryCar& car);

    std::string ClassName() const override { return "DeliveryChooseResultWindow"; }

    void Init(MapObjectDeliveryCar& deliveryCar);
    void OnSelectItem(DeliveryChooseResultView& deliveryItem);
    void PlaySoundClick();

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<TimerTitlePanel> TimerText;
    engine::Handle<ButtonText> buttonBuy;
    engine::Handle<ButtonText> buttonDiscard;
    engine::Handle<TagGraphicsEnabler> skinGraphics;
    std::vector<engine::Handle<DeliveryChooseResultView>> Offers;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void UpdateBuyButton();

    engine::CompositeDisposable _subscriptions;
};
