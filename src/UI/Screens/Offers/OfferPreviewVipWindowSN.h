/*
 * Declares a window that carries its own result: the static Of() functions hand out closePromise,
 * and the click handlers and Close() settle it through the private Answer(). Init() writes to the
 * handles that OnAwake() fills, so it belongs after the window has awoken.
 */
#pragma once
// The VIP preview shown the first time: the weekly price and the properties.
// Its close promise answers (1, the weekly position) for subscribe, (1, none)
// for "more" and (-1, none) for any other close.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class UserOfferVipSN;
class VipPropertiesItem;
class WindowsController;

class OfferPreviewVipWindowSN : public AbstractWindow, public IOfferWindow {
public:
    using Result = std::pair<std::int32_t, UserOffer::BankItemPtr>;
    static constexpr const char* PERS_PATH = "map_anim/offer_bank_SkeletonData";

    static engine::Promise<Result> Of(std::shared_ptr<UserOfferVipSN> userOffer);
    static engine::Promise<Result> Of(WindowsController& windows, std::shared_ptr<UserOfferVipSN> userOffer);

    void Init(std::shared_ptr<UserOfferVipSN> offer);
    void OnBuyClick();
    void OnInfoClick();
    void Close() override;
    UserOffer* Offer() const override;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Text> Time;
    engine::Handle<ButtonText> BtnBuy;
    engine::Handle<ButtonText> BtnInfo;
    std::vector<engine::Handle<VipPropertiesItem>> VipProperties;
    engine::Handle<engine::RectTransform> Pers;

    // Null until Init() takes it from the offer; the subscribe answer hands it out as its second
    // half.
    UserOffer::BankItemPtr curBankItem;
    std::shared_ptr<UserOfferVipSN> userOffer;
    bool needDiscount = false;
    // Pending from construction until the first Answer(); later answers leave it unchanged.
    engine::Promise<Result> closePromise;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    void Answer(Result result);

    // The button callbacks kept here capture `this`, so they must not outlive the window.
    engine::CompositeDisposable _clicks;
};
