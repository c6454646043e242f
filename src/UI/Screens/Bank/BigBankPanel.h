#pragma once
// A big pack of the bank row: its name, icon, main item, price, sale mark and
// old price; bought with one tap for real money, with two taps otherwise.
// Its question button opens the pack's tip window.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BankDropItemsPanel;
class BasicButton;

class BigBankPanel : public BankPanel {
public:
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnShowInfo();

    engine::Handle<engine::Text> bankPanelNameField;
    engine::Handle<BankMainItem> bankMainItem;
    engine::Handle<engine::Image> panelIcon;
    engine::Handle<BankMainItem> priceMainItem;
    engine::Handle<BasicButton> priceButton;
    engine::Handle<BankDropItemsPanel> bankDropItemsPanel;
    engine::Handle<BasicButton> questionButton;
    engine::Handle<engine::GameObject> saleContainer;
    engine::Handle<engine::Text> salePercent;
    engine::Handle<engine::Text> oldPriceField;

protected:
    void Awake() override;
};
