#pragma once
// The car-orders board: a row of order cards and a side panel for the
// selected one, whose items, rewards, source and timers it shows with the
// buttons that send the order with the car (buying what is missing first),
// send it after an advert, delete it or buy off its wait. Beside them the
// farmer-pass car item for sale, the VIP coin bonus, the countdown to the
// next free farmer-pass car and the board skin's title.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AdOptions;
class BasicButton;
class BasicButtonLongClickDisable;
class BoardOrderView;
class ButtonText;
class ButtonTextIcon;
class FillButtonSlider;
class ItemCountView;
class MapObjectOrdersBoardCar;
class OrderItemView;
class ShopItemItem;
class TagGraphicsEnabler;
class TimerTitlePanel;
class UserCarOrder;
class UserOfferFarmerPass;
class UserOfferVipSN;
class UserSkin;
class WindowsController;

class OrdersBoardWindow : public AbstractWindow {
public:
    using NewItems = std::map<int, ItemCount>;

    static constexpr float LONG_CLICK_DELAY = 0.4f;
    // The input lock held while farmer-pass tokens fly onto the cards.
    static constexpr const char* LOCK_KEY = "OrdersBoardWindow";

    // Closes the other windows when asked, else minimises the top one; the
    // close promise, or none when the controller refuses the window.
    static std::optional<engine::Promise<void>> Of(std::optional<NewItems> newItems, bool closeAllOthers);
    static std::optional<engine::Promise<void>> Of(
        WindowsController& windows, std::optional<NewItems> newItems, bool closeAllOthers);
    // The card the player selected last, kept from one opening to the next; -1 for none.
    static int LastSelectedOrder() { return _lastSelectedOrder; }
    static void ResetLastSelectedOrder() { _lastSelectedOrder = -1; }

    void Init(std::optional<NewItems> newItems);
    BoardOrderView* GetBoardOrderView(int index) const;
    int GetBoardOrderViewCount() const { return static_cast<int>(orderRewardsViews.size()); }
    void SelectElementMainTutor();
    BoardOrderView* ActiveOrder() const { return _activeOrder.Get(); }
    void SetActiveOrder(BoardOrderView* card) { Select(card); }
    void Select(BoardOrderView* card);
    void RefreshOrders(bool onInit);
    void RefreshVisualOrders();
    void OnClickItem(const ItemCount& item);
    void OnCarDelivered();
    // Stops the token flights and their lock with the window.
    void Close() override;

    // The side panel's actions, as its buttons run them.
    // The selected order when it may be sent now; none (the window closed during the tutorial) otherwise.
    std::shared_ptr<UserCarOrder> OrderToSend();
    void OnSendClick();
    void OnSendAdvertClick();
    void OnDeleteClick();
    void OnSpeedUpClick();
    void OnSpeedUpAdvertClick();
    void OnFPBuyClick();
    void OnFPOkClick();

    // The advert point of the selected order's speed-up.
    int SpeedUpAdvertType() const;
    bool IsSpeedUpAdvertAvailable() const;
    // Token flights still under way.
    int FlightsRunning() const { return static_cast<int>(_flights.size()); }

    // Set on the template.
    engine::Handle<engine::Text> windowName;
    std::vector<engine::Handle<BoardOrderView>> orderRewardsViews;
    engine::Handle<engine::GameObject> activePanel;
    engine::Handle<engine::GameObject> activeContent;
    engine::Handle<engine::Text> advertOrderText;
    std::vector<engine::Handle<OrderItemView>> orderItemsViews;
    engine::Handle<engine::Image> placeImage;
    engine::Handle<engine::Text> placeName;
    engine::Handle<ButtonText> sendOrderButton;
    engine::Handle<ButtonText> sendAdvertOrderButton;
    engine::Handle<FillButtonSlider> sendOrdersFill;
    engine::Handle<FillButtonSlider> sendAdvertOrdersFill;
    engine::Handle<BasicButton> deleteOrderButton;
    engine::Handle<engine::GameObject> _timerContainer;
    engine::Handle<engine::GameObject> _regularTimerBackground;
    engine::Handle<engine::GameObject> _redTimerBackground;
    engine::Handle<engine::Text> _timerOrderText;
    engine::Handle<engine::GameObject> inactivePanel;
    engine::Handle<engine::Text> waitText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> speedUpText;
    engine::Handle<ButtonTextIcon> speedUpButton;
    engine::Handle<engine::Text> speedUpAdText;
    engine::Handle<ButtonTextIcon> speedUpAdButton;
    engine::Handle<engine::GameObject> tutorPanel;
    engine::Handle<engine::Text> tutorText;
    engine::Handle<engine::GameObject> FPPanel;
    engine::Handle<engine::Text> FPDesc;
    engine::Handle<ButtonTextIcon> BtnFPBuy;
    engine::Handle<ButtonTextIcon> BtnFPOk;
    engine::Handle<ItemCountView> FPItem;
    engine::Handle<engine::GameObject> FPBottomPanel;
    engine::Handle<engine::Text> FPTimer;
    engine::Handle<engine::Text> FPTextTimer;
    engine::Handle<engine::GameObject> VipSnPanel;
    engine::Handle<engine::GameObject> VipActive;
    engine::Handle<engine::GameObject> VipInActive;
    engine::Handle<engine::Text> VipDesc;
    engine::Handle<engine::Text> VipCnt1;
    engine::Handle<engine::Text> VipCnt2;
    engine::Handle<BasicButton> BtnVip;
    engine::Handle<BasicButton> buttonInfo;
    engine::Handle<TimerTitlePanel> timerTitlePanel;
    engine::Handle<engine::GameObject> skinsExtraGraphics;
    engine::Handle<TagGraphicsEnabler> skinContainer;
    engine::Handle<engine::GameObject> _nativeAd;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    // One farmer-pass token flying onto its card.
    struct Flight {
        engine::Handle<BoardOrderView> Card;
        engine::Sequence Delay;
    };

    void Initialize();
    void WireButtons();
    void SetupSendFills();
    void SelectElement();
    void DrawSelected(BoardOrderView& card, UserCarOrder& order);
    void DrawFreeOrder();
    void DrawAdvertOrder(const UserCarOrder& order);
    void DrawOrdinaryOrder(const UserCarOrder& order);
    void StartInactiveTimer();
    void OnInactiveTick();
    void ClearInactive();
    void ShowSpeedUpAdvert(bool shown);
    void StartOrderLimitTimer();
    void OnOrderLimitTick();
    void FlyToken(BoardOrderView& card, const ItemCount& token);
    void EndFlight(BoardOrderView* card);
    void KillFlights();
    void ShowFreeCarIcon(bool shown) const;
    void CheckOffers();
    void DrawFP();
    void DrawVipSn();
    void CheckFPFreeOrders();
    void CheckNativeAd();
    void DrawSpeedUpCurrency();
    void LoadNextNativeAd();
    void DrawSkinTitle();
    std::shared_ptr<UserSkin> Skin();
    // Takes a waiting reward first, then lets the car go with the order. The
    // window may be gone by then: a purchase of missing items closes it.
    static void SendWithCar(engine::Handle<MapObjectOrdersBoardCar> car, engine::Handle<OrdersBoardWindow> window,
        std::shared_ptr<UserCarOrder> order, const AdOptions* adOptions);
    static void CarSend(MapObjectOrdersBoardCar& car, OrdersBoardWindow* window,
        const std::shared_ptr<UserCarOrder>& order, const AdOptions* adOptions);
    void BuyFP();
    void OnFPBought();

    static inline int _lastSelectedOrder = -1;

    engine::Handle<BoardOrderView> _activeOrder;
    std::optional<NewItems> newItems;
    std::shared_ptr<ShopItemItem> fpShopItem;
    bool needShowVipSNContainer = false;
    bool needShowFPContainer = false;
    std::shared_ptr<UserOfferVipSN> userOfferVipSN;
    std::shared_ptr<UserOfferFarmerPass> userOfferFarmerPass;
    bool isFpTutor = false;
    engine::Handle<MapObjectOrdersBoardCar> car;
    std::optional<std::shared_ptr<UserSkin>> skin;
    bool initialized = false;

    engine::Disposable inactiveTimer;
    engine::Disposable _orderLimitTimer;
    engine::Disposable TimerListener;
    engine::CompositeDisposable sub;
    engine::CompositeDisposable _buttons;
    engine::Disposable _dropFinished;
    engine::Disposable _tutorSelect;
    engine::Sequence timeout;
    engine::Sequence btnShowTween;
    std::vector<Flight> _flights;
    std::vector<engine::Handle<BasicButtonLongClickDisable>> _rowButtons;
    std::vector<engine::Disposable> _rowClicks;

    std::int64_t lastTimerTime = 0;
    std::int64_t _lastOrderLimitTimerTime = -1;
    std::int32_t _lastSendAdvertId = -1;
    bool _wasSpeedUpButtonShowed = false;
};
