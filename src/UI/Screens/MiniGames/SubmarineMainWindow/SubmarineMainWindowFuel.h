#pragma once
// The lobby's fuel tab: the room's contract slots, the free fuel and the shop's
// fuel packs with the player's bank position; while the timed fuel offer runs,
// its three positions take the place of the free fuel and two packs.

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class SubmarineFuelFreeItemClip;
class SubmarineFuelOfferItemClip;
class SubmarineFuelShopItemClip;
class SubmarineFuelTicketItem;
class SubmarineMainWindow;
class UserBankItem;
class UserMiniGameBarigaSlot;
class UserOfferSubmarineFuel;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class SubmarineMainWindowFuel : public engine::Component {
public:
    static constexpr int CONTRACTS_COUNT = 3;
    static constexpr int SHOP_ITEMS_COUNT = 3;
    static constexpr int OFFER_ITEMS_COUNT = 3;

    void Init(SubmarineMainWindow& window);
    // The lobby's one-second tick.
    void OnTimer();
    void RedrawItems();
    void ReinitOfferPos(int posIndex);
    engine::Promise<void> OnStartContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);
    engine::Promise<void> OnSpeedUpContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);

    const std::vector<engine::Handle<SubmarineFuelTicketItem>>& GetItems() const { return fuelItems; }
    bool IsOfferLayout() const { return _offerLayout; }
    bool RefreshInProgress() const { return _refreshInProgress; }

    engine::Handle<engine::Text> headText;
    std::vector<engine::Handle<SubmarineFuelTicketItem>> fuelItems;
    std::vector<engine::Handle<SubmarineFuelShopItemClip>> shopItemClips;
    engine::Handle<SubmarineFuelFreeItemClip> freeFuelItem;
    std::vector<engine::Handle<SubmarineFuelOfferItemClip>> offerItemsClips;
    engine::Handle<engine::GameObject> topRow;
    engine::Handle<engine::GameObject> bottomRow;

    bool BuyInProgress = false;
    std::shared_ptr<UserOfferSubmarineFuel> OfferBuyItems;

protected:
    // The shown bank position is logged each time the tab comes up.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateBankPos();
    void NormalLayout();
    void OfferLayout();
    void BindTickets(std::size_t count);
    void OnUpdated();
    engine::Promise<void> RunContract(const std::shared_ptr<UserMiniGameBarigaSlot>& slot);

    SubmarineMainWindow* _window = nullptr;
    std::shared_ptr<UserBankItem> _userBankPos;
    std::optional<ServerLogsParams> _logParams;
    bool _refreshInProgress = false;
    bool _offerLayout = false;
    engine::CompositeDisposable _subscriptions;
};
