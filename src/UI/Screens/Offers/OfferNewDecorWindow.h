#pragma once
// The window of the new-decor offer: the offer's title and text, a ribbon, the
// count and picture of the item sold with the new decoration's icon, the time
// left and the buy button with the position's price. It closes when the offer
// runs out, after the purchase, whether it went through or failed, and by its X.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class ButtonTextIcon;
class Entity;
class Item;
class Loader;
class UserOfferNewDecor;
class WindowsController;

class OfferNewDecorWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr float TIMER_PERIOD = 0.5f;
    static constexpr const char* MONEY2_PILE = "img/Bank/money2_pile";
    static constexpr int HINT_WIDTH = 450;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> ribbonText;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::RectTransform> animationRect;
    engine::Handle<engine::RectTransform> entityRect;
    engine::Handle<::Loader> loader;
    engine::Handle<engine::Image> backImage;

    // Opens above the others, the top window minimised; null when refused.
    static OfferNewDecorWindow* Of(std::shared_ptr<UserOfferNewDecor> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);
    static OfferNewDecorWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferNewDecor> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferNewDecor> offer);
    void OnTimer();
    void OnBuyClick();

    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ShowItem(const std::shared_ptr<Item>& item, int count);
    void ShowDecoration(std::shared_ptr<Entity> decoration);

    std::shared_ptr<UserOfferNewDecor> _userOffer;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
