#pragma once
// The scroll pack window: one panel per pack that can still be bought, side by
// side in a snapping scroll view with a page indicator each. A pack is bought
// for money, items, a watched advert or nothing; the window closes after a
// purchase, after any advert attempt and when the offer's time is out.

#include "Network/Logs/ServerLogsParams.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/ActionsByRules/IWasBuyWindow.h"
#include "User/Offers/UserOfferBuyTimePositions.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Toggle;
class Transform;
} // namespace engine
class OfferScrollPackWindowPanel;
class UserOfferScrollBase;
class WindowsController;

class OfferScrollPackWindow : public AbstractWindow, public IOfferWindow, public IWasBuyWindow {
public:
    static constexpr const char* PANEL_PATH = "Windows/OfferScrollPackWindowPanel";
    static constexpr const char* STARTER_PANEL_PATH = "Windows/OfferScrollStartPackWindowPanel";
    static constexpr const char* INDICATOR_PATH = "Windows/OfferScrollPackWindowIndicator";
    static constexpr float TIMER_PERIOD = 0.5f;

    static OfferScrollPackWindow* Of(
        std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferScrollPackWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferScrollBase> userOfferScrollBuy);
    // Buys the panel's pack by its road; ignored while a purchase or advert runs.
    void BuyPos(OfferScrollPackWindowPanel& panel, engine::Transform* buttonTransform);
    void OnTimer();

    UserOffer* Offer() const override;
    bool WasBuyClick() const override { return _wasBuyClick; }
    bool BuyInProgress() const { return _buyInProgress; }

    std::shared_ptr<UserOfferScrollBase> OfferScrollPack;
    engine::Handle<engine::GameObject> _panelsContainer;
    engine::Handle<engine::PageScroller> _scrollSnap;
    engine::Handle<engine::GameObject> _indicatorPanel;
    engine::Handle<engine::Toggle> _indicatorPrefab;
    std::vector<engine::Handle<OfferScrollPackWindowPanel>> _panels;
    std::vector<engine::Handle<engine::Toggle>> _toggles;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetupWindows();
    void AddIndicator();
    void ShowPage(int page);
    void BuyReal(const OfferBuyTimePositionData& position);
    void BuyWithItems(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void BuyAdvert(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void OnBought(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void SetBusy(bool busy);

    UserOfferBuyTimePositions::Variants _positions;
    engine::Disposable _timer;
    engine::CompositeDisposable _subscriptions;
    bool _wasBuyClick = false;
    bool _buyInProgress = false;
};
