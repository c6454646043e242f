#pragma once
// The slots pack a production-slots offer sells for one building: the bank
// position that sells it, how many slots it adds, and its price labels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UserBankItem;
class UserOfferBuyProductionSlots;
struct UserOfferBuyProductionPositionInfo;

class UserOfferBuyProductionSlotsPosition {
public:
    const UserOfferBuyProductionSlots* Offer = nullptr;
    // The building's map-object id.
    std::int32_t Id = 0;
    std::int32_t BankItemId = 0;
    std::shared_ptr<const UserBankItem> BankItem;
    std::int32_t Slots = 0;
    std::string Bonus;

    bool HasOldPrice() const;
    // The old position's price label; "" without an info, none when the info has no old position.
    std::optional<std::string> OldPrice() const;
    bool HasBonus() const;
    std::string GetBonusString() const;

private:
    const UserOfferBuyProductionPositionInfo* Info() const;
};
