#pragma once
// The month offer's window. Before the purchase it sells the offer with its
// reward, price, sale label and no-adverts mark; after it, the same reward
// with a take button that works whenever a reward is due. Every close takes
// a due reward too.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ButtonText;
class ButtonTextIcon;
class ItemCountView;
class SaleItem;
class UserOfferMonthOffer;
class WindowsController;

class OfferMOWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* BACK_PATH = "bg";
    static constexpr const char* NO_ADS_KEY = "offer_mo_no_ads";

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Image> _backImage;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<ButtonText> _getButton;
    engine::Handle<engine::GameObject> _noAds;
    engine::Handle<SaleItem> _salePanel;
    std::vector<engine::Handle<ItemCountView>> _items;

    static OfferMOWindow* Of(
        std::shared_ptr<UserOfferMonthOffer> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferMOWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferMonthOffer> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferMonthOffer> offer);
    void OnTimer();
    void DrawItems();
    void OnBuyClick();
    void OnGetBtnClick();
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    std::shared_ptr<UserOfferMonthOffer> _offer;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
