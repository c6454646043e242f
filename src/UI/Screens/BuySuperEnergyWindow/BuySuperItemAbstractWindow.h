#pragma once
// The base of the three super offer windows: daily, weekly, monthly and shop
// positions with their countdowns, the player's money box of the window's
// kind and, for energy and diamonds, the offer wall row. It keeps itself in
// step with the offer, refreshes it when a position runs out and cannot close
// while a purchase or a refresh is under way.

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/ActionsByRules/IWasBuyWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class BuySuperEnergyItem;
class BuySuperEnergyMoneyBoxItem;
class Item;
class OfferwallItemView;
class UserOfferBuyTimePositions;
class UserOfferMoneyBox;

class BuySuperItemAbstractWindow : public AbstractWindow, public IOfferWindow, public IWasBuyWindow {
public:
    static constexpr int DAILY_START_ITEM = 1;
    static constexpr int WEEKLY_ITEM = 4;
    static constexpr int MONTHLY_ITEM = 5;
    static constexpr int SHOP_START_ITEM = 6;
    static constexpr int LAST_ROW_ITEM = 8;
    static constexpr float TIMER_PERIOD = 0.5f;

    std::string ClassName() const override;
    std::optional<ServerLogsParams> LogParams() const override;
    UserOffer* Offer() const override;
    bool WasBuyClick() const override { return _wasBuyClick; }
    void Close() override;

    void Init(std::shared_ptr<UserOfferBuyTimePositions> offer, bool byUser);
    // Buys one variant by its road: the store, items or nothing, or a watched advert.
    void BuyPos(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void ReinitPos(int posIndex);
    bool BuyInProgress() const { return _buyInProgress; }
    bool RefreshInProgress() const { return _refreshInProgress; }
    // The point coins or diamonds fly to while this window is on top; none without that point.
    std::optional<engine::Vector3> MoneyTargetPosition() const;

    // The money box shown, of the window's kind; none while hidden.
    std::shared_ptr<UserOfferMoneyBox> EnergyBox;

    std::vector<engine::Handle<BuySuperEnergyItem>> _dailyItems;
    engine::Handle<BuySuperEnergyItem> _weeklyItem;
    engine::Handle<BuySuperEnergyItem> _monthlyItem;
    std::vector<engine::Handle<BuySuperEnergyItem>> _shopItems;
    engine::Handle<BuySuperEnergyMoneyBoxItem> _moneyBoxItem;
    engine::Handle<OfferwallItemView> _offerwallItemView;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    // Weekly and monthly rows of several rewards.
    virtual bool MultipleItemRows() const { return true; }
    virtual MoneyBoxType BoxKind() const = 0;
    // The localisation key of the shop's name over the window.
    virtual const char* TitleKey() const = 0;
    // The item of the offer wall row; none without that row.
    virtual std::shared_ptr<::Item> OfferwallItem() const { return nullptr; }
    // The item whose count the window shows; none without that count.
    virtual std::shared_ptr<::Item> MoneyItem() const { return nullptr; }
    virtual void ListenOfferUpdates() = 0;
    virtual void StopOfferUpdates() = 0;
    // The energy window lifts the HUD's energy counter over itself.
    virtual void OnInit() {}

    const std::shared_ptr<UserOfferBuyTimePositions>& SuperOffer() const { return _offer; }
    bool ByUser() const { return _byUser; }

private:
    BuySuperEnergyItem* BindRow(engine::GameObject* node, bool multiple);
    void InitMoneyBox();
    void OnTimer();
    void Refresh();
    void BuyReal(const OfferBuyTimePositionData& position);
    void BuyWithItems(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void BuyAdvert(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void OnBought(const OfferBuyTimePositionData& position, engine::Transform* buttonTransform);
    void SetBusy(bool busy);

    std::shared_ptr<UserOfferBuyTimePositions> _offer;
    bool _byUser = false;
    bool _wasBuyClick = false;
    bool _buyInProgress = false;
    bool _refreshInProgress = false;
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _dailyTitle;
    engine::Handle<engine::Text> _dailyTimer;
    engine::Handle<engine::Text> _weeklyTitle;
    engine::Handle<engine::Text> _weeklyTimer;
    engine::Handle<engine::Text> _monthlyTitle;
    engine::Handle<engine::Text> _monthlyTimer;
    engine::Handle<engine::Text> _moneyCount;
    engine::Handle<engine::GameObject> _moneyTarget;
    engine::Disposable _timerSub;
    engine::Disposable _moneyCountSub;
};
