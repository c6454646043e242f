#pragma once
// Sells the premium pass of the current farmer pass through the store; a
// successful purchase marks the pass bought and runs the caller's action, even
// after the window is gone.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserBankItem;
class UserOffer;
class UserOfferFarmerPass;

class FarmerPassPremiumWindow : public AbstractWindow {
public:
    static constexpr const char* REF_PREFIX = "fp_premium_offer_";

    // Opens nothing (resolved at once) without a pass, with its premium pass
    // bought or without its bank position; else resolved when the window closes.
    static engine::Promise<void> Of(std::function<void()> onBuyAction = nullptr);
    static std::string Logo();
    // The pass's pictures without art: tiles of one colour.
    static constexpr std::string_view LOGO_KIND = "farmer_pass";

    void Init(std::function<void()> onBuyAction);
    void onBuyClick();
    void Close() override;
    std::shared_ptr<UserOffer> Offer() const;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> Icon;
    engine::Handle<ButtonTextIcon> BtnOk;
    engine::Promise<void> closePromise;
    std::shared_ptr<UserBankItem> userBankItem;
    std::shared_ptr<UserOfferFarmerPass> offer;
    std::function<void()> OnBuyAction;

protected:
    void OnAwake() override;
};
