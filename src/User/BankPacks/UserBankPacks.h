#pragma once
// The current player's bank packs: which packs the coin bank and the crystal
// bank show, in page order, and which of them are new on their page since the
// player last looked (the marks on the bank and on the HUD's counters).

#include "User/BankPacks/UserBankPackItem.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <vector>

class AdOptions;
class UserOfferBuyTimePositions;

class UserBankPacks {
public:
    using Pack = std::shared_ptr<UserBankPackItem>;
    // Bank kind to tile size to the packs in page order.
    using Section = engine::json::OrderedMap<int, engine::json::OrderedMap<int, std::vector<engine::json::Value>>>;

    static constexpr int CRYSTAL_BANK = 2;
    static constexpr int BIG_TILES = 1;

    std::vector<Pack> MoneyPacks;
    std::vector<Pack> CrystalPacks;
    // The first section has been applied.
    bool Inited = false;
    engine::Event<> OnUserBankPacksUpdatedEvent;

    // Rebuilds the banks the section names; none changes nothing.
    void Update(const Section* section);
    // None when no pack of that bank stands there.
    Pack GetByPosition(int pos, bool isBig, bool isCrystal) const;
    Pack GetById(int id, bool isBig, bool isForReal) const;
    // The bank has a free pack; while the bank's super offer runs, the offer has a free variant.
    bool NeedAlarm(bool isForReal) const;
    // The bank has an advert pack whose advert can be watched; while the bank's
    // super offer runs, the offer has a variant waiting for a ready advert.
    bool NeedAdAlarm(bool isForReal) const;
    // The running crystals (true) or coins super offer, which takes the bank's place; none without one.
    static std::shared_ptr<UserOfferBuyTimePositions> SuperOffer(bool isForReal);
    // Clears the new-pack marks of the bank, or of the given packs only.
    void RemoveAlarms(bool isForReal, const std::optional<std::vector<Pack>>& dictOnly = std::nullopt);
    // Takes a pack sold for in-game currency, an advert or nothing; resolves,
    // once the answer is applied, with the items it dropped (none without a drop).
    engine::Promise<std::optional<std::vector<ItemCount>>> BuyBankPack(const UserBankPackItem& pack, const AdOptions* adOptions);
    void Free();

private:
    const std::vector<Pack>& Bank(bool isCrystal) const { return isCrystal ? CrystalPacks : MoneyPacks; }
    std::vector<Pack> ReadBank(const std::vector<Pack>& previous, const engine::json::OrderedMap<int, std::vector<engine::json::Value>>& sizes) const;
    static bool IsAdReady(const UserBankPackItem& pack);
};
