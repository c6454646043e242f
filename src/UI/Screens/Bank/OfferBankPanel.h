#pragma once
// An offer pack of the bank row: the offer's title, picture and text; nothing is
// bought here, both buttons open the offer's own window.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserOffer;

class OfferBankPanel : public BankPanel {
public:
    // The offer's window, as a tap on its HUD icon opens it.
    static void OpenOfferWindow(UserOffer* offer);

    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnShowOffer();
    void OnShowInfo();

    engine::Handle<engine::Text> titleField;
    engine::Handle<engine::Image> offerImage;
    engine::Handle<engine::Text> descField;
    engine::Handle<engine::Text> buttonTextField;
    engine::Handle<BasicButton> offerButton;
    engine::Handle<BasicButton> questionButton;

protected:
    void Awake() override;
};
