#pragma once
// One threshold of a farmer pass: the tokens it needs, its prize (items or an
// entity), whether it is premium and whether its prize was taken.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <string>
#include <vector>

class Collection;
class Entity;
class UserOfferFarmerPass;
struct ServerOfferFarmPassStage;

class UserOfferFarmerPassThreshold {
public:
    UserOfferFarmerPassThreshold(int id, UserOfferFarmerPass& offer) : Id(id), Offer(&offer) {}

    // Each present field of the stage record sets its member.
    void update(const ServerOfferFarmPassStage& stage);

    // The player holds the tokens it needs.
    bool canOpenThreshold() const;
    bool canOpenThresholdByCount(int count) const { return count >= NeedTokens; }
    bool needAnim() const { return СhestType >= 0; }
    std::string getChestTitle() const;
    std::string getChestDesc(bool needPremium) const;
    // The prize is exactly one zoo attraction collection item.
    bool isPrizeForZoo() const;
    // The prize is exactly the museum item.
    bool isMuseumItem() const;
    // The museum collection of the first prize item of a known collection; none otherwise.
    std::shared_ptr<Collection> getCollection() const;
    void setEnd() { End = true; }

    int Id;
    UserOfferFarmerPass* Offer;
    std::vector<ItemCount> Items;
    std::shared_ptr<::Entity> Entity;
    int NeedTokens = 0;
    // The prize was taken.
    bool End = false;
    bool Premium = false;
    std::string ThresholdType = "Chest_1";
    // The chest number of a "chest_" type; -1 for none.
    int СhestType = -1;

private:
    std::string ChestKey() const;
};
