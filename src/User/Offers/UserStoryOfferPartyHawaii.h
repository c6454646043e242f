#pragma once
// The Hawaii party: the party with the submarine, the forest and the beauty
// salon, its tutorial, the extra files those need, and the routing from a
// missing item to the window where it is made.

#include "User/Offers/Party/BeautySaloon.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferParty.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UserStoryOfferPartyHawaii : public UserStoryOfferParty {
public:
    static constexpr std::string_view TYPE = "party_hawaii";
    static constexpr int SHOP_BOOKMARK = 38;

    explicit UserStoryOfferPartyHawaii(int id = 0);

    std::vector<std::string> StaticFiles() const override;
    // The party's record, then the games' sections, each also when absent.
    void Update(const nlohmann::ordered_json& data) override;
    // The window where the item is made; nothing for another item.
    void SearchItem(const std::shared_ptr<const Item>& item) const override;

    // The games open once their tutorials have reached them.
    static bool IsForestAvailable();
    static bool IsSubmarineAvailable();
    static bool IsSaloonAvailable();

    std::shared_ptr<UserPartySubmarine> Submarine;
    std::shared_ptr<UserPartyForest> Forest;
    std::shared_ptr<::BeautySaloon> BeautySaloon;
};
