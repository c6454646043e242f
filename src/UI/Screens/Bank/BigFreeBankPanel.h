#pragma once
// A big free pack of the bank row: its first item on its background, taken
// with one tap and shown with the reward header.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;

class BigFreeBankPanel : public BankPanel {
public:
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnBtnClick();

    engine::Handle<engine::Image> imageBack;
    engine::Handle<engine::Image> imageIcon;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<BankMainItem> itemCountView;
    engine::Handle<ButtonText> btn;

protected:
    void Awake() override;
};
