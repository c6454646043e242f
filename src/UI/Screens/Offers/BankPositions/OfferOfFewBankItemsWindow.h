#pragma once
// The plain window of a few-positions pack: a title picture with ribbons, the
// profit line, the items of its single position, the price and a countdown.
// A buy click starts the purchase and closes the window at once.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/UserOffer.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class ButtonTextIcon;
class UserOfferOfFewBankItems;
class WindowsController;

class OfferOfFewBankItemsWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* PATH = "img/offers/titles/";
    static constexpr const char* ITEM_PREFAB = "Windows/OfferOfFewBankItemsWindowItem";

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> descTMP;
    engine::Handle<engine::Text> timerTMP;
    engine::Handle<engine::Text> saleTMP;
    engine::Handle<engine::RectTransform> itemsPanel;
    engine::Handle<ButtonTextIcon> buyButton;
    std::optional<engine::Template> itemPrefab;
    engine::Handle<engine::Image> titleImage;
    engine::Handle<engine::Image> ribbonLeftImage;
    engine::Handle<engine::Image> ribbonRightImage;
    engine::Handle<engine::Image> ribbonDownImage;
    std::shared_ptr<UserOfferOfFewBankItems> userOffer;

    static OfferOfFewBankItemsWindow* Of(
        std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferOfFewBankItemsWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferOfFewBankItems> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferOfFewBankItems> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    void OnBuyClick(const UserOffer::BankItemPtr& position);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void LoadPictures();
    void CreateItems();

    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
