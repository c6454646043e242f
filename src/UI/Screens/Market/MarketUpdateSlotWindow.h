#pragma once
// An own slot with unsold goods: take the goods off (for the cleaning price or
// an advert) or promote them in the newspaper (free when a promotion is due or
// in stock, else for crystals or an advert). While a promotion runs the
// window shows its countdown instead of the offers.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class AdOptions;
class ButtonTextIcon;
class UserMarketSlot;
class WindowsController;

class MarketUpdateSlotWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; null when refused.
    static MarketUpdateSlotWindow* Of(WindowsController& windows, std::shared_ptr<UserMarketSlot> slot);

    std::string ClassName() const override { return "MarketUpdateSlotWindow"; }

    void Init(std::shared_ptr<UserMarketSlot> slot);
    void OnTimer();

    std::shared_ptr<UserMarketSlot> Slot;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Text> itemCount;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::Image> ItemImage;
    engine::Handle<ButtonText> btnTeletypeBuy;
    engine::Handle<ButtonText> btnTeletypeWatchAd;
    engine::Handle<ButtonTextIcon> btnRemove;
    engine::Handle<ButtonTextIcon> btnRemoveWatchAd;
    engine::Handle<BasicButton> btnTeletypeFree;
    engine::Handle<engine::GameObject> teletypeChecker;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void ClearAndClose(const AdOptions* advert);

    // The free box's own label: it offers the free promotion only while one is due.
    engine::Handle<engine::Text> _freeText;
    bool _wasAdvertRemove = false;
    bool _wasAdvertWatch = false;
    engine::CompositeDisposable _subscriptions;
};
