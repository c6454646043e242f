#pragma once
// The invite-friends offer in the bank row: its title and first prize; the
// button opens the offer's window.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;

class InviteFriendsBankPanel : public BankPanel {
public:
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnBtnClick();

    engine::Handle<engine::Image> imageBack;
    engine::Handle<engine::Image> imageIcon;
    engine::Handle<engine::Text> descField;
    engine::Handle<engine::Text> buttonTextField;
    engine::Handle<BasicButton> offerButton;
    engine::Handle<BankMainItem> prizeView;

protected:
    void Awake() override;
};
