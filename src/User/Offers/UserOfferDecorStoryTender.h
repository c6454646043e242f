#pragma once
// One decoration of the decor story offer, sold for its own price or bank position.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>

class Entity;
class UserBankItem;
class UserOfferDecorStory;

class UserOfferDecorStoryTender {
public:
    UserOfferDecorStoryTender(int id, const UserOfferDecorStory& offer) : Id(id), Offer(&offer) {}

    int Id;
    const UserOfferDecorStory* Offer;
    std::optional<ItemCount> Price;
    std::shared_ptr<::Entity> Entity;
    int Count = 0;
    // 0 when no bank position sells it.
    int BankItemId = 0;

    bool HasData() const { return Entity != nullptr; }
    // "offer_{offer id}_tender_{tender id}" with the count.
    std::string Description() const;
    // None below position 1 or without such a position.
    std::shared_ptr<UserBankItem> BankItem() const;
};
