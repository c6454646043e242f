#pragma once
// The offer of a slot to buy more flights for the estate order board: by
// crystals, by real money or after an advert.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>

class UserBankItem;
struct ServerEstateOrder;
namespace engine {
class Image;
}

class UserEstateBuyData {
public:
    explicit UserEstateBuyData(int slotId) : SlotId(slotId) {}

    // Takes the offer's keys of a slot record; nothing for none.
    void Update(const ServerEstateOrder* data);

    std::string Title() const;
    bool HaveAd() const { return AdvertId > 0; }
    bool HaveItems() const { return ItemPrice.has_value(); }
    bool HaveBankItem() const { return BankItem != nullptr; }
    void GetIcon(engine::Image& image) const;

    int SlotId = 0;
    // Flights sold.
    int Cnt = 0;
    std::optional<ItemCount> ItemPrice;
    std::shared_ptr<UserBankItem> BankItem;
    int AdvertId = 0;
};
