#pragma once
// The purchase of the teletype's offer: the rare item and its price, bought
// on a confirmed second tap when the player holds the price.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserOfferTeletype;
class WindowsController;

class TeletypeBuyOfferWindow : public AbstractWindow {
public:
    // Over the open windows, none closed or minimised; its own close promise,
    // resolved at once when the window is refused.
    static engine::Promise<void> Of(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy);
    static engine::Promise<void> Of(
        WindowsController& windows, const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy);

    std::string ClassName() const override { return "TeletypeBuyOfferWindow"; }

    void Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onBuy);
    void Close() override;

    const std::shared_ptr<UserOfferTeletype>& Offer() const { return _userOffer; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> textBuy;
    engine::Handle<ButtonTextIcon> _button;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Text> itemCount;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void Buy(const std::function<void()>& onBuy);

    std::shared_ptr<UserOfferTeletype> _userOffer;
    engine::Promise<void> _closePromise;
};
