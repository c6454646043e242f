#pragma once
// The railway station: a row per wagon with its boxes, the info panel over a
// box, the right panel with the timers, rewards and send button, the
// farmer-pass train order for sale, the train-fill buff spent on its own and
// the station skin with its time left. It follows the train's two faces,
// away and at the station, without reopening; it also opens on a friend's
// train, where only the boxes the friend asked help for can be loaded.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class FpTokenDisplay;
class OrderInfoPanel;
class ShopItemItem;
class TagGraphicsEnabler;
class TrainOrderGroupView;
class TrainOrderView;
class TrainRightPanel;
class UserOfferFarmerPass;
class UserTrainOrders;
class WindowsController;
struct ServerChannel;

class TrainOrdersScreen : public AbstractWindow {
public:
    static constexpr const char* LOCK_KEY = "TrainOrdersScreen";
    static constexpr float FP_REVERT_TIME = 3.0f;
    // The bought pass order's counter shows this long; the whole fake train stays a little longer.
    static constexpr float FP_TOKEN_SHOW_TIME = 1.5f;
    static constexpr float FP_FAKE_TRAIN_TIME = 5.0f;

    // The window once it exists, or none when windows are refused; on the
    // player's own train after the farmer pass has made its train orders, and
    // none when that fails.
    static engine::Promise<TrainOrdersScreen*> Of(UserTrainOrders& orders, bool needFriendChannelSubscribe);
    static engine::Promise<TrainOrdersScreen*> Of(
        WindowsController& windows, UserTrainOrders& orders, bool needFriendChannelSubscribe);

    void Init(UserTrainOrders& train, bool needFriendChannelSubscribe);
    void ShowInfo(TrainOrderView* view, bool atTop);
    void Refresh();
    // Leaves the friend channel this screen joined, then closes.
    void Close() override;

    // The farmer-pass buttons' actions.
    void OnFPFakeClick();
    void OnFPRealClick();

    // Set on the template.
    engine::Handle<engine::Text> screenName;
    std::vector<engine::Handle<TrainOrderGroupView>> groupViews;
    engine::Handle<OrderInfoPanel> infoPanel;
    engine::Handle<TrainRightPanel> rightPanel;
    engine::Handle<BasicButton> tutorButton;
    engine::Handle<BasicButton> raitingButton;
    engine::Handle<engine::CanvasGroup> fpContainer;
    engine::Handle<engine::Text> fpText;
    engine::Handle<ButtonText> fpBuyFakeButton;
    engine::Handle<ButtonText> fpBuyRealButton;
    engine::Handle<FpTokenDisplay> fpFakeTrain;
    engine::Handle<TagGraphicsEnabler> skinContainer;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::GameObject> clockIcon;

    UserTrainOrders* Orders = nullptr;
    bool FriendChannelSubscribed() const { return _isFriendChannelSubscribed; }

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static TrainOrdersScreen* OpenStation(
        WindowsController& windows, UserTrainOrders& orders, bool needFriendChannelSubscribe);
    void Bind();
    void SubscribeFriendChannel();
    void WireButtons();
    void DrawFP();
    bool NeedShowFP() const;
    void CheckBuff();
    void DrawSkin();
    void DrawSkinTimer();
    void OnFPBought();
    void ShowFakeTrain();
    // The bought pass item flies from the HUD's free-train counter to the third tier's rewards.
    engine::Promise<void> FlyFPTrainItem();

    std::shared_ptr<UserOfferFarmerPass> userOfferFarmerPass;
    std::shared_ptr<ShopItemItem> fpShopItem;
    engine::Sequence fpBtnShowTween;
    engine::Sequence fpHideTween;
    engine::Sequence _fpSteps;
    engine::Disposable timerDis;
    bool _isFriendChannelSubscribed = false;
    std::unique_ptr<ServerChannel> _friendChannel;
    std::optional<bool> arrived;
    engine::CompositeDisposable _clicks;
    engine::CompositeDisposable _closeClick;
};
