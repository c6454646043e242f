#pragma once
// The current player's story energy. No count is stored: the regenerated part
// follows from the moment it was (or counts as) empty, so nothing ticks; units
// received above the cap wait apart as bonus energy. It also knows the shop's
// refill and whether the energy button should call for attention.
// Operations are virtual so that map and HUD tests can hold a scripted counter.

#include "engine/core/Event.h"
#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ShopItemItem;
class UserData;
struct ServerUserInfo;

class UserStoryEnergy {
public:
    explicit UserStoryEnergy(UserData* user = nullptr) : User(user) {}
    virtual ~UserStoryEnergy() = default;

    // "energy", "addenrg", "maxenrg" and "tmenrg", each only when sent.
    void Update(const ServerUserInfo& info);

    int UnderEnergy() const;
    // The player's energy everywhere: regenerated plus bonus.
    virtual int Energy() const;
    // Seconds to the next regenerated unit; 0 at the cap or without a unit time.
    virtual std::int64_t TimeLeftForEnergy() const;
    std::int64_t TimeLeftForFullEnergy() const;
    std::int64_t FullEnergyTime() const { return EnergyTimeWhenEmpty + static_cast<std::int64_t>(MaxEnergy) * EnergyTime; }

    // Items of type "island_refill_energy" add without overadd: what exceeds the cap is lost.
    void AddEnergy(int count, bool overadd);
    // Spending on a map object; it feeds the energy money box.
    virtual void RemoveEnergy(int count);
    // Spending by the inventory, without the money box.
    void RemoveEnergyFromItems(int count);
    // Bonus first, then regenerated units; never below 0.
    void Remove(int count);

    static std::shared_ptr<ShopItemItem> GetRefillShopItem();
    // The premium price of refilling to the cap; 0 and none without a refill entry.
    virtual int GetNeedEnergyBuyCount() const;
    virtual std::optional<ItemCount> GetNeedEnergyBuyItemCount() const;
    virtual void BuyRefill();
    static std::vector<std::shared_ptr<ShopItemItem>> GetAddEnergyShopItems();
    static std::shared_ptr<ShopItemItem> GetAddEnergyAdvertShopItem();

    virtual bool NeedFreeAlarm() const;
    virtual bool NeedAdAlarm() const;
    // The super-energy offer when it runs, else the window that sells energy.
    virtual void OpenEnergyWindow(bool byUser);

    UserData* User;
    int MaxEnergy = 0;
    std::int64_t EnergyTimeWhenEmpty = 0;
    int BonusEnergy = 0;
    std::int64_t EnergyTime = 0;
    engine::Event<> OnRemove;

private:
    // The missing energy in units of the refill entry; 0 when nothing is missing or the entry sells none.
    static float RefillUnits(const ShopItemItem& refill);
    void LogChange(std::string_view action, int count, int before) const;

    AliveGuard _alive;
};
