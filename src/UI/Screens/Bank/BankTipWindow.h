#pragma once
// The tip over the bank for a big pack: its main item, everything it holds
// and its price, beside the shop's vendor, with a buy button of its own. A
// purchase closes the tip and then the bank it was opened from.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class BankDropItemsPanel;
class BankMainItem;
class BankScreen;
class BasicButton;
class UserBankPackItem;
class WindowsController;

class BankTipWindow : public AbstractWindow {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;

    static constexpr const char* CHARACTER = "map_anim/offer_vender_girl";
    static constexpr float SLIDE_SECONDS = 0.5f;

    static void Of(BankScreen& bankWindow, const Pack& userBankPackItem);
    static void Of(WindowsController& windows, BankScreen& bankWindow, const Pack& userBankPackItem);

    std::string ClassName() const override { return "BankTipWindow"; }

    void Init(BankScreen& bankWindow, Pack userBankPackItem);
    void OnBuy();

    engine::Handle<engine::Text> tipLabelField;
    engine::Handle<BankMainItem> mainResource;
    engine::Handle<BankDropItemsPanel> bankDropItemsPanel;
    engine::Handle<BasicButton> buyButton;
    engine::Handle<BankMainItem> priceMainItem;
    engine::Handle<engine::RectTransform> tipBodyRectTransform;
    engine::Handle<engine::RectTransform> characterInfoRectTransform;
    engine::Vector2 fromPositionOffset{50.0f, 0.0f};
    Pack userBankPackItem;
    // Kept only to close it after a purchase.
    engine::Handle<BankScreen> BankWindow;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void SlideIn();
    void AddCharacter();
    // The pack's price taken: the store for real money, else crystals (the
    // check opens the crystal bank when they are short).
    void Pay(const UserBankPackItem& pack);

    engine::Sequence _slide;
};
