#pragma once
// A money box: gameplay drops crystals, coins or energy into it up to its
// capacity, and the player buys what it holds. Its fill is the player's count
// of its own counter item. Once full, a reset countdown may run; when it ends
// the box empties and asks the server for a fresh state.

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMoneyBox.h"
#include "Network/Queries/ServerObjects/Offers/TriggerType.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractWindow;
class Item;

class UserOfferMoneyBox : public UserOffer {
public:
    using CountData = ServerOfferMoneyBox::CountData;

    static constexpr std::string_view TYPE = "pb2";
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMoneyBox";
    // The pause between the first full drop and the window opening by itself.
    static constexpr float SHOW_WINDOW_DELAY = 1.2f;

    // The player's first box of that kind takes its portion for the trigger;
    // nothing without a player or such a box.
    static void TriggerDrop(MoneyBoxType type, TriggerType trigger,
        std::optional<engine::Vector3> dropStartPosition = std::nullopt, std::optional<int> count = std::nullopt);

    using UserOffer::UserOffer;

    // The counter item; none until a record names it.
    std::shared_ptr<::Item> Item;
    MoneyBoxType BoxType = MoneyBoxType::Crystals;
    // None until a record carries "th": such a box has no capacity and is never full.
    std::optional<CountData> Threshold;
    std::map<TriggerType, CountData> DropCounts;
    // The HUD panels that show the icon, without duplicates.
    std::vector<OffersPanelType> ServerShowPanels;
    // Empty until sent.
    std::string Sale;
    std::string SaleKey;
    std::int64_t ResetTime = 0;
    // The reset countdown runs.
    engine::ReactiveProperty<bool> NeedTimeLeft{false};
    // A refresh is in flight; only its answer clears it.
    bool IsRefresh = false;

    // The player's observable count of the counter item (a fixed 0 without one).
    engine::ReactiveProperty<int>& Count() const;
    int MinCount() const;
    int MaxCount() const;
    bool CanBuy() const;
    bool IsFull() const;

    // Adds the trigger's portion (times `count`) up to the capacity at once;
    // the icon shows it, and the first full drop opens the window by itself.
    void Drop(TriggerType trigger, engine::Vector3 dropStartPosition, std::optional<int> count = std::nullopt);
    // The capacity or portion a record gives: "dcost" by the player's level for
    // a coin box, else "cnt", else 0.
    int GetMaxCountData(const CountData& data) const;
    // The portion of each trigger, 0 for one the box lacks.
    std::vector<int> GetDropCountValues(const std::vector<TriggerType>& types) const;
    void SetTimerActive();
    // Empties the box and asks the server for a fresh one; resolved once its answer is applied.
    engine::Promise<void> Refresh();
    // The window of the box's kind; none while a refresh is in flight or when it cannot open.
    AbstractWindow* OpenWindow(const std::optional<ServerLogsParams::Map>& logParams);

    std::string ClassName() const override { return "UserOfferMoneyBox"; }
    OffersPanelType MainPanelType() const override;
    std::vector<OffersPanelType> PanelTypes() const override { return ServerShowPanels; }
    bool NeedShowIcon() const override { return NeedShow && IsAvailable(); }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    std::string bankRef() const override { return std::string(TYPE) + "_"; }
    void Update(const nlohmann::ordered_json& data) override;
    void BuyBankItem(const UserBankItem* bankItem, Callback onComplete, Callback onError) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& logParams) override { OpenWindow(logParams); }

private:
    int DropAmount(TriggerType trigger, std::optional<int> count) const;
    void RemoveAllCounterItems();
    void ShowPanel(OffersPanelType panel, bool shown);
    // True when the drop is the one that first fills the box; the flag is then stored.
    bool TakeWindowAction();
    // Shows the box once the open map-object panel closes, or at once without one.
    void InitFirstShow();

    std::optional<engine::Promise<void>> _waitForPanelClose;
    std::optional<engine::Promise<void>> _refreshing;
    std::shared_ptr<engine::ReactiveProperty<int>> mutable _count;
};
