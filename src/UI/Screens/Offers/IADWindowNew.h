#pragma once
// The no-ads window: the offer to buy the removal of interstitial adverts,
// opened before a server-pushed interstitial for the player's no-ads offer or
// from the offer's icon. Its promise tells whether the interstitial may be
// skipped: false only when the player chose to play with adverts.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class UserOfferInterstitial;
class WindowsController;

class IADWindowNew : public AbstractWindow {
public:
    static constexpr const char* PATH = "beagle/";

    // Opens over the other windows without minimising the top one; null when refused.
    static IADWindowNew* Of(std::shared_ptr<UserOfferInterstitial> offer);
    static IADWindowNew* Of(WindowsController& windows, std::shared_ptr<UserOfferInterstitial> offer);

    void Init(std::shared_ptr<UserOfferInterstitial> offer);
    void Close() override;
    const std::shared_ptr<UserOfferInterstitial>& Offer() const { return _userOffer; }

    // True after a purchase or any close but the close button's.
    engine::Promise<bool> OnCloseResult;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> description2;
    engine::Handle<engine::GameObject> _character;
    engine::Handle<ButtonText> _closeButton;
    engine::Handle<ButtonText> _buttonBuy;
    engine::Handle<engine::GameObject> itemTemplate;

protected:
    void OnAwake() override;

private:
    void FillItems();
    void MakeBuyButton();
    void LoadCharacter();
    void OnBuy();

    std::shared_ptr<UserOfferInterstitial> _userOffer;
    bool _buyResult = false;
    bool _closeButtonPressed = false;
};
