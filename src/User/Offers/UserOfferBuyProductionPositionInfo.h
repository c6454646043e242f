#pragma once
// What a production-slots offer shows beside one bank position: the
// crossed-out position it replaces and its bonus value.

#include <cstdint>
#include <memory>
#include <string>

class UserBankItem;
class UserOfferBuyProductionSlots;

struct UserOfferBuyProductionPositionInfo {
    const UserOfferBuyProductionSlots* Offer = nullptr;
    std::int32_t Id = 0;
    std::int32_t OldBankItemId = 0;
    std::shared_ptr<const UserBankItem> OldBankItem;
    std::string Bonus;
};
