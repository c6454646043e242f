#pragma once
// The VIP subscription window: the player picks a period, restores earlier
// subscriptions or opens the policy and the terms. It buys nothing itself:
// its close promise answers the period chosen, or none.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class UserOfferVipSN;
class VipPriceItem;
class VipPropertiesItem;
class WindowsController;

class OfferVipWindowSN : public AbstractWindow, public IOfferWindow {
public:
    static constexpr bool isNeedScroll = true;

    static OfferVipWindowSN* Of(std::shared_ptr<UserOfferVipSN> userOffer);
    static OfferVipWindowSN* Of(WindowsController& windows, std::shared_ptr<UserOfferVipSN> userOffer);
    static std::string policyText();
    // "per_week", "per_month" or "per_year" by the period's position.
    static std::string PeriodKey(int pos);

    void Init(std::shared_ptr<UserOfferVipSN> offer);
    void onPriceItemClick(int pos);
    void onBtnClick();
    void onRestoreClick();
    void Close() override;
    UserOffer* Offer() const override;
    UserOffer::BankItemPtr BankItemAt(int pos) const;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> TitleRight;
    engine::Handle<engine::Text> TextDown;
    engine::Handle<engine::GameObject> ScrollDownContent;
    engine::Handle<ButtonText> BtnBuy;
    engine::Handle<ButtonText> BtnRestore;
    engine::Handle<ButtonText> btnPolicy;
    engine::Handle<ButtonText> btnTos;
    std::vector<engine::Handle<VipPriceItem>> Prices;
    std::vector<engine::Handle<VipPropertiesItem>> VipProperties;

    UserOffer::BankItemPtr curBankItem;
    bool needDiscount = false;
    std::shared_ptr<UserOfferVipSN> userOffer;
    engine::Promise<UserOffer::BankItemPtr> closePromise;

protected:
    void OnAwake() override;

private:
    void redrawButton();

    engine::CompositeDisposable _clicks;
};
