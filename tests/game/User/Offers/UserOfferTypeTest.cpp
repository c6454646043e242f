// Every row of the offer type table, in its order, makes its own class from
// the offer id alone and tells a story offer from an ordinary one by class.

#include "game/User/PlayerFixture.h"

#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowers2.h"
#include "User/Offers/Flowers/UserOfferFlowers3.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"
#include "User/Offers/Flowers/UserOfferFlowers5.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriendsSalute.h"
#include "User/Offers/TNT/UserOfferTNT.h"
#include "User/Offers/UserOfferAchiev.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOfferBoardSkin.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/Offers/UserOfferBuildObject.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOfferBuyItems3.h"
#include "User/Offers/UserOfferBuyProductionSlots.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/Offers/UserOfferCommunityGift2.h"
#include "User/Offers/UserOfferDOGift.h"
#include "User/Offers/UserOfferDecorStory.h"
#include "User/Offers/UserOfferDemolitionItems.h"
#include "User/Offers/UserOfferDynBank3.h"
#include "User/Offers/UserOfferEnergy.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Offers/UserOfferFreeExpansion.h"
#include "User/Offers/UserOfferInterstitial.h"
#include "User/Offers/UserOfferMoney23.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOfferNewDecor.h"
#include "User/Offers/UserOfferNewEvent.h"
#include "User/Offers/UserOfferOnlineBonus.h"
#include "User/Offers/UserOfferPass.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserOfferReturnReward.h"
#include "User/Offers/UserOfferReward.h"
#include "User/Offers/UserOfferScrollPack.h"
#include "User/Offers/UserOfferScrollStarterPack.h"
#include "User/Offers/UserOfferSocialGroup.h"
#include "User/Offers/UserOfferStorageUpgrade.h"
#include "User/Offers/UserOfferSubmarineFuel.h"
#include "User/Offers/UserOfferSuperEnergy.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/Offers/UserOfferTeletype.h"
#include "User/Offers/UserOfferTutorReward.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserOfferVip.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <typeindex>
#include <vector>

namespace test {
namespace {

// Checks the offer type table from both ends: lookup by type string, and creation of an offer from
// a record. One table of expected rows drives the first test: each row is compared with ENABLED at
// the same index, looked up through GetByType, then turned into an offer by CreateOffer, whose
// class and story flag must match the row. The second test covers what must yield null, and the
// list of VIP types. Adding, removing or moving a type in ENABLED therefore needs the same change
// in the rows here.
struct Row {
    const char* TypeString;
    // A type_index wraps the type_info that typeid returns, which cannot itself be copied, so rows
    // can be stored in a vector and compared with ==.
    std::type_index Class;
    bool Story;
};

using UserOfferTypeTest = PlayerFixture;

// The table is walked once, and every check on a row uses that row's type string, so the trace
// message names the type that failed. A missing lookup or offer stops the whole test, while a
// wrong class, id or flag is reported and the loop goes on to the next row.
TEST_F(UserOfferTypeTest, EveryTypeStringMakesItsClassInTheTablesOrder)
{
    // The order is part of the expectation: swapping two rows here fails the position check even
    // though both strings would still be found. The rows marked true are the ones whose class must
    // derive from UserStoryOffer.
    const std::vector<Row> rows{
        {"items", typeid(UserOfferBuyItems3), false},
        {"fp", typeid(UserOfferFarmerPass), false},
        {"vipsn", typeid(UserOfferVipSN), false},
        {"iad", typeid(UserOfferInterstitial), false},
        {"tt", typeid(UserOfferTeletype), false},
        {"master", typeid(UserStoryOfferMeta1), true},
        {"zoo", typeid(UserStoryOfferMeta2), true},
        {"circus", typeid(UserStoryOfferCircus), true},
        {"tortoise", typeid(UserStoryOfferTortoise), true},
        {"elephant", typeid(UserStoryOfferMeta5), true},
        {"tiger", typeid(UserStoryOfferMeta6), true},
        {"r", typeid(UserOfferReward), false},
        {"rt", typeid(UserOfferReturnReward), false},
        {"money", typeid(UserOfferMoney23), false},
        {"cb2", typeid(UserOfferCommunityGift2), false},
        {"dog", typeid(UserOfferDOGift), false},
        {"pb", typeid(UserOfferPiggyBank), false},
        {"tnt", typeid(UserOfferTNT), false},
        {"e", typeid(UserOfferEnergy), false},
        {"prod", typeid(UserOfferProd), false},
        {"ne", typeid(UserOfferNewEvent), false},
        {"fw", typeid(UserOfferFlowers), false},
        {"fw2", typeid(UserOfferFlowers2), false},
        {"fw3", typeid(UserOfferFlowers3), false},
        {"fw4", typeid(UserOfferFlowers4), false},
        {"fw5", typeid(UserOfferFlowers5), false},
        {"fw_ny", typeid(UserOfferFlowers6), false},
        {"beagle", typeid(UserOfferBeagle), false},
        {"island_dec", typeid(UserOfferChapterDecor), false},
        {"island_dec2", typeid(UserOfferDecorStory), false},
        {"bb", typeid(UserOfferBomber), false},
        {"bb2", typeid(UserOfferBomber2), false},
        {"decor", typeid(UserOfferNewDecor), false},
        {"dynbank3", typeid(UserOfferDynBank3), false},
        {"tutor_reward", typeid(UserOfferTutorReward), false},
        {"frnd", typeid(UserOfferInviteFriends), false},
        {"frnd2", typeid(UserOfferInviteFriendsSalute), false},
        {"online", typeid(UserOfferOnlineBonus), false},
        {"party_hawaii", typeid(UserStoryOfferPartyHawaii), true},
        {"pb2", typeid(UserOfferMoneyBox), false},
        {"achiev", typeid(UserOfferAchiev), false},
        {"op", typeid(UserOfferPass), false},
        {"di", typeid(UserOfferDemolitionItems), false},
        {"mo", typeid(UserOfferMonthOffer), false},
        {"bpb", typeid(UserOfferBankPackBonus), false},
        {"sg", typeid(UserOfferSocialGroup), false},
        {"estorm", typeid(UserOfferEnergyStorm), false},
        {"se", typeid(UserOfferSuperEnergy), false},
        {"storage", typeid(UserOfferStorageUpgrade), false},
        {"expansion", typeid(UserOfferFreeExpansion), false},
        {"build", typeid(UserOfferBuildObject), false},
        {"animal", typeid(UserOfferBuyAnimals), false},
        {"prod_slots", typeid(UserOfferBuyProductionSlots), false},
        {"submarine_fuel", typeid(UserOfferSubmarineFuel), false},
        {"animal_food", typeid(UserOfferBuyAnimalFood), false},
        {"sm1", typeid(UserOfferSuperMoney1), false},
        {"sm2", typeid(UserOfferSuperMoney2), false},
        {"board_skin", typeid(UserOfferBoardSkin), false},
        {"pack", typeid(UserOfferScrollPack), false},
        {"st_pack", typeid(UserOfferScrollStarterPack), false}};
    // The sizes must match before the loop, because ENABLED is indexed by the position in rows: a
    // shorter table would be read past its end, and a longer one would leave its last types
    // unchecked.
    ASSERT_EQ(UserOfferType::ENABLED.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.TypeString);
        // The message counts from one, so a mismatch at i = 0, the "items" row, is reported as
        // position 1.
        EXPECT_EQ(UserOfferType::ENABLED[i]->TypeString, row.TypeString) << "position " << i + 1;
        const UserOfferType* found = UserOfferType::GetByType(row.TypeString);
        ASSERT_NE(found, nullptr);
        // Pointers are compared, not contents: the lookup has to return the very object listed in
        // ENABLED. This also exposes a repeated string, since one lookup result cannot equal two
        // different entries.
        EXPECT_EQ(found, UserOfferType::ENABLED[i]);
        // The record holds nothing but the id and the type, so each class must cope with being
        // created while all its other keys are absent.
        const auto offer = UserOffers::CreateOffer(40, {{"id", 40}, {"type", row.TypeString}});
        ASSERT_NE(offer, nullptr);
        // Dereferencing needs the null check above. typeid gives the exact dynamic class, so an
        // offer of a subclass fails here, where a dynamic_cast would accept it.
        EXPECT_EQ(std::type_index(typeid(*offer)), row.Class);
        EXPECT_EQ(offer->Id, 40);
        EXPECT_EQ(offer->Type, row.TypeString);
        // The offer's own answer and its inheritance are held to the same flag. A class that
        // derives from UserStoryOffer but answers false, or the reverse, fails one of the two
        // checks.
        EXPECT_EQ(offer->IsStoryOffer(), row.Story);
        EXPECT_EQ(dynamic_cast<const UserStoryOffer*>(offer.get()) != nullptr, row.Story);
    }
}

TEST_F(UserOfferTypeTest, UnknownStringsFindNoRowAndOnlyTheSocialVipCountsAsVip)
{
    // The near misses show that matching is exact: "PB" differs from the row "pb" only in case,
    // "pb " only by a trailing space, and "island" is just the beginning of "island_dec".
    for (const char* type : {"", "PB", "pb ", "unknown", "island"}) {
        EXPECT_EQ(UserOfferType::GetByType(type), nullptr) << type;
        // An unknown type gives a null pointer, not a generic offer, so whoever calls CreateOffer
        // has to test the result before using it.
        EXPECT_EQ(UserOffers::CreateOffer(40, {{"id", 40}, {"type", type}}), nullptr) << type;
    }
    EXPECT_EQ(UserOffers::CreateOffer(40, {{"id", 40}}), nullptr) << "a record without a type";
    // Comparing whole vectors requires exactly one entry, and requires it to be the address of the
    // VIPSN object itself.
    EXPECT_EQ(UserOfferType::GetVipOffers(), std::vector<const UserOfferType*>{&UserOfferType::VIPSN});
    // ClassType is called directly with an id, without a record or a lookup. The cast succeeds
    // only if the class it makes derives from UserOfferVip.
    EXPECT_NE(std::dynamic_pointer_cast<UserOfferVip>(UserOfferType::VIPSN.ClassType(3)), nullptr);
}

} // namespace
} // namespace test
