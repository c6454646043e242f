#pragma once
// Packs of animals for one kind of animal pen ("animal"): one pack per number
// of such pens the player already owns. The pens' panel shows the pack that
// matches the pens of that kind on the map.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferBuyAnimalsPosition.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Entity;
class UserMapObjectCote;

class UserOfferBuyAnimals : public UserOffer {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view BANK_REF = "animal_";

    using UserOffer::UserOffer;

    // Packs by the number of pens of the kind the player owns.
    std::map<int, UserOfferBuyAnimalsPosition> Positions;
    // What a pack gives.
    std::vector<ItemCount> BuyItems;
    // The pen entity the offer is for; none while the catalogue lacks it.
    std::shared_ptr<Entity> CoteEntity;

    // The pack for that number of pens; none without one.
    const UserOfferBuyAnimalsPosition* GetPosition(int key) const;
    using UserOffer::BuyBankItem;
    // Buys the pack's bank position through the store for that pen: the pack's
    // slot tickets go to it first. Without a position only onError runs.
    void BuyBankItem(const UserBankItem* bankItem, std::weak_ptr<UserMapObjectCote> cote, Callback onComplete = nullptr,
        Callback onError = nullptr);

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBuyAnimals"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }

private:
    void RebuildBankItems();
};
