#pragma once
// The roadside market of one player at a time, stepping through a list of
// players: on the own market the player collects the coins of sold goods,
// opens a slot's settings, buys further slots and puts goods up; on another
// player's market the player buys goods. While a market loads nothing may be
// tapped and the screen may not close.

#include "Network/Sockets/AliveGuard.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class ItemCountView;
class MarketScreenPage;
class MarketSlotView;
class UserData;
class UserMarket;
class UserMarketSlot;
class UserView;
class WindowsController;

class MarketScreen : public AbstractWindow {
public:
    // Closes every other window; null when refused.
    static MarketScreen* Of(WindowsController& windows, std::vector<std::shared_ptr<UserData>> players,
        std::shared_ptr<UserData> target, bool fromTeletype);

    std::string ClassName() const override { return "MarketScreen"; }

    void Init(std::vector<std::shared_ptr<UserData>> players, const std::shared_ptr<UserData>& target, bool teletype);
    void Select(std::optional<int> index, bool forceSelect);
    void ChangeCurrentUser(int change);
    void Refresh(const std::shared_ptr<UserData>& data, bool resetPosition);
    void Refresh();
    void ClickSlot(MarketSlotView& view);
    void AddSlot();
    // Refused while a market loads.
    void Close() override;

    // The shown market is the current player's own.
    bool ActiveUsersMarket() const;
    bool IsLoading() const { return loadingMarket; }

    std::vector<std::shared_ptr<UserData>> currentUsersList;
    int currentUserIndex = -1;
    std::shared_ptr<UserData> CurrentUserData;
    std::shared_ptr<UserMarket> CurrentMarket;
    bool IsTeletype = false;
    bool loadingMarket = false;
    std::map<const UserMarketSlot*, engine::Handle<MarketSlotView>> AllSlots;

    engine::Handle<engine::Text> screenName;
    engine::Handle<MarketScreenPage> pageTemplate;
    engine::Handle<engine::PageScroller> content;
    engine::GameObject* loader = nullptr;
    engine::Handle<BasicButton> previousUserButton;
    engine::Handle<UserView> previousUserView;
    engine::Handle<BasicButton> nextUserButton;
    engine::Handle<UserView> nextUserView;
    engine::Handle<BasicButton> teletypePrevBtn;
    engine::Handle<UserView> teletypePrevUserView;
    engine::Handle<ItemCountView> teletypePrevItemCount;
    engine::Handle<BasicButton> teletypeNextBtn;
    engine::Handle<UserView> teletypeNextUserView;
    engine::Handle<ItemCountView> teletypeNextItemCount;
    engine::Handle<BasicButton> BtnToHome;
    engine::GameObject* alarmHome = nullptr;
    engine::Handle<BasicButton> BtnToZoo;
    engine::GameObject* alarmZoo = nullptr;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void UpdateNeighbourButtons(int index);
    void UpdateTeletypeButtons(int index);
    void ShowNeighbours(int index, bool teletype);
    std::shared_ptr<UserData> NeighbourAt(int index) const;
    void LoadSelected(const std::shared_ptr<UserData>& data);
    void OnMarketLoaded();
    void EndLoading();
    void OnUpdateSlot(UserMarketSlot* slot);
    void ResetPagesCount(int count);
    void ClickOwnSlot(MarketSlotView& view, const std::shared_ptr<UserMarketSlot>& slot);
    void BuySlot(MarketSlotView& view, const std::shared_ptr<UserMarketSlot>& slot);
    void GoToOwner(bool zoo);
    void StopListening();

    engine::CompositeDisposable _subscriptions;
    engine::Disposable _slotUpdates;
    AliveGuard _alive;
};
