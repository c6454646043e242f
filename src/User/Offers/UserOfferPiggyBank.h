#pragma once
// A piggy bank: the server grants a saving item while the player plays, and
// the offer mirrors the player's count of it against two thresholds, giving
// the fill state its HUD icon shows. The crystal, money and energy kinds
// share the class; the window variant picks the kind.

#include "User/Offers/UserOfferDynamicContent.h"
#include "User/Offers/UserOfferPiggyBankThreshold.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ItemCount;
class OfferIconPiggyBank;

class UserOfferPiggyBank : public UserOfferDynamicContent {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconPiggyBank";
    static constexpr int MAX_THRESHOLDS = 2;
    static constexpr std::string_view TYPE_MONEY = "money";
    static constexpr std::string_view TYPE_ENERGY = "energy";
    // The state of a piggy bank past its last threshold.
    static constexpr int STATE_FULL = 2;

    explicit UserOfferPiggyBank(int id);

    std::vector<UserOfferPiggyBankThreshold> Thresholds;
    // The catalogue item whose count is the saved amount; none until a record names it.
    std::optional<int> ItemId;
    // The saved amount as last read from the inventory.
    int Count = 0;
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

    int _minCount = std::numeric_limits<int>::max();
    // Ends with the offer, so no drop reaches a gone piggy bank.
    engine::CompositeDisposable _dropListener;
};
