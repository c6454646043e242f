#pragma once
// A piggy bank: the server grants a saving item while the player plays, and
// the offer mirrors the player's count of it against two thresholds, giving
// the fill state its HUD icon shows. The crystal, money and energy kinds
// share the class; the window variant picks the kind.

#include "User/Offers/UserOfferDynamicContent.h"
#include "User/Offers/UserOfferPiggyBankTask.h"
#include "User/Offers/UserOfferPiggyBankThreshold.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Item;
struct ItemCount;
class OfferIconPiggyBank;

class UserOfferPiggyBank : public UserOfferDynamicContent {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconPiggyBank";
    static constexpr int MAX_THRESHOLDS = 2;
    static constexpr int MAX_TASKS = 6;
    static constexpr std::string_view TYPE_MONEY = "money";
    static constexpr std::string_view TYPE_ENERGY = "energy";
    // The crystal piggy bank has no window variant at all.
    static constexpr std::string_view TYPE_CRYSTAL = "";
    static constexpr std::string_view PIGGY_BANK = "piggy_bank_";
    // The state of a piggy bank past its last threshold.
    static constexpr int STATE_FULL = 2;

    explicit UserOfferPiggyBank(int id);

    std::vector<UserOfferPiggyBankThreshold> Thresholds;
    // The ways of filling it, in the order first received.
    std::vector<UserOfferPiggyBankTask> Tasks;
    // The catalogue item whose count is the saved amount; none until a record names it.
    std::shared_ptr<const ::Item> Item;
    // The localisation key of the sale label; none without one.
    std::optional<std::string> SaleKey;
    // The sale percentage the window shows; 0 without a sale.
    int Sale = 0;
    // The saved amount as last read from the inventory.
    int Count = 0;
    // The amount the window last showed.
    int LastViewCount = 0;
    // Id of the highest threshold reached; 0 before the first.
    int State = 0;
    // The state the player last saw.
    int LastViewState = 0;
    // The HUD icon bound to the offer; the icon binds itself.
    engine::Handle<OfferIconPiggyBank> Icon;

    int MinCount() const { return _minCount; }
    bool IsCrystal() const { return !WindowType.has_value(); }
    bool IsMoney() const { return WindowType == TYPE_MONEY; }
    bool IsEnergy() const { return WindowType == TYPE_ENERGY; }
    // 0 crystal, 1 money, 2 energy, -1 any other kind.
    int NumType() const;
    // The kind's part of the localisation keys: empty, "money_", "energy_" or the variant and "_".
    std::string TypeStringRef() const;
    bool HaveTutor() const { return _tutor.has_value(); }
    std::string Tutor() const { return std::string(PIGGY_BANK) + _tutor.value_or(""); }
    // The fill of the flask: half at the first threshold, 90 % at the second
    // (all of it for the energy kind), not clamped; 0 without both thresholds.
    float GetPercent(int count) const;
    std::string HelpDesc() const { return std::string(PIGGY_BANK) + TypeStringRef() + "help_desc"; }
    // The localised help text of a page, with each threshold's need as a parameter.
    std::string GetHelpDesc(int index) const;
    // The fill-state text once the window has shown a threshold; the offer's own before.
    std::string Desc() const override;
    std::string GetFilePath(const std::string& fileName) const override;
    std::string bankRef() const override { return "piggy_offer_"; }
    // Bought with the offer's own id as the referrer, whichever position it is.
    void BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError) override;
    void BuyBankItem(Callback onComplete, Callback onError) { BuyBankItem(BankItem.get(), std::move(onComplete), std::move(onError)); }
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferPiggyBank"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    void OnRemove() override;
    // Reads the saved amount from the inventory.
    void SyncCount();
    void ValueChanged();
    void OnDrop(const ItemCount& item);
    // Starts a new saving cycle; the thresholds stay.
    void Reset();

private:
    int PlayerCount() const;
    void UpdateThresholds(const engine::json::OrderedMap<int, std::optional<int>>& thresholds);

    int _minCount = std::numeric_limits<int>::max();
    std::optional<std::string> _tutor;
    // Ends with the offer, so no drop reaches a gone piggy bank.
    engine::CompositeDisposable _dropListener;
};
