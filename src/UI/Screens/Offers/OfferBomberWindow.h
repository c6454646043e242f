#pragma once
// The bomber's offer window: what the clearing gives, its price (or the
// ticket the player holds) and the time left. The player accepts (with the
// ticket on one tap, with the price on a confirmed second tap after the price
// check) or rejects; Cancel runs on every close, after either answer as well,
// and the window closes itself when the offer ends.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class UserOfferBomber;
class WindowsController;

class OfferBomberWindow : public AbstractWindow, public IOfferWindow {
public:
    struct Actions {
        std::function<void()> Accept;
        std::function<void()> Cancel;
        std::function<void()> Reject;
    };

    static constexpr const char* BUY_BUTTON = "Content/Panel/_buyButton";
    static constexpr const char* REJECT_BUTTON = "Content/Panel/_rejectButton";
    static constexpr float NO_SALE_RIGHT_PADDING = 25;
    // Files of the offer's content folder.
    static constexpr const char* PERS_PATH = "pers";
    static constexpr const char* BACK_PATH = "back_9001";

    // The window over the top one; none when it cannot open, and then Cancel runs at once.
    static OfferBomberWindow* Of(std::shared_ptr<UserOfferBomber> offer, Actions actions);
    static OfferBomberWindow* Of(WindowsController* windows, std::shared_ptr<UserOfferBomber> offer, Actions actions);

    UserOffer* Offer() const override;
    void Init(std::shared_ptr<UserOfferBomber> offer);
    // With the ticket still held, or once the price check passes (which opens
    // the bank when short): Accept, then the close.
    void OnBuyClick(bool forTicket);
    // Reject, then the close.
    void OnRejectClick();
    void Close() override;

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _bubbleText;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<ButtonText> _rejectButton;
    engine::Handle<engine::Image> _headImage;
    engine::Handle<engine::Image> _backImage;
    engine::GameObject* _itemsPanel = nullptr;
    std::optional<engine::Template> _itemTemplate;
    engine::GameObject* _salePanel = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnTimer();
    void SetBuyButton(bool forTicket);
    void DrawItems();
    void DrawSale(bool forTicket);

    std::shared_ptr<UserOfferBomber> _offer;
    Actions _actions;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
