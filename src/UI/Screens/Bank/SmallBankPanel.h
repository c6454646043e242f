#pragma once
// A small pack of the bank grid, two to a column: bought with one tap for
// real money or for nothing, with two taps for crystals; an advert pack is
// taken by watching its advert.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;

class SmallBankPanel : public BankPanel {
public:
    static constexpr float AD_CHECK_SECONDS = 1.0f;

    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void WatchAd();
    // The advert's readiness; the log hears when it becomes ready.
    void CheckAdOnTimer();

    engine::Handle<BasicButton> buyButton;
    engine::Handle<BankMainItem> priceMainItem;
    engine::Handle<BankMainItem> bankMainItem;
    engine::Handle<engine::Image> panelIcon;
    engine::Handle<engine::GameObject> saleContainer;
    engine::Handle<engine::Text> salePercent;
    engine::Handle<engine::Text> oldPriceField;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitAdvert();

    bool _wasAdvert = false;
    engine::Disposable _adTimer;
};
