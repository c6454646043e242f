/*
 * Ties the type string of an offer record to the class that handles it. Each row pairs a string
 * with one instantiation of the template below, and the lookup table lists the rows' addresses. A
 * record's string goes through GetByType to its row; UserOffers::CreateOffer then calls the row's
 * factory with the offer id, applies the record and runs OnCreate. The rows are constants, so
 * pointers to them stay valid for the whole run. A new kind needs its include, a declaration in
 * the struct, a row here and an entry in the table, with the table's size raised to match.
 */
#include "User/Offers/UserOfferType.h"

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

#include <algorithm>

namespace {

// One instantiation exists per offer class, and its address fits the plain function pointer in the
// row. T needs a constructor that takes the id and must convert to UserOffer, or the row that
// names it does not compile.
template <class T>
std::shared_ptr<UserOffer> MakeOfferOf(int id)
{
    // The object gets its shared owner here, which offers that later call shared_from_this or
    // weak_from_this rely on. That owner is in place only once the constructor has returned, so
    // work that needs it belongs in OnCreate or later.
    return std::make_shared<T>(id);
}

} // namespace

// Rows consist of literals and function addresses, so they are filled before dynamic
// initialisation starts, and a lookup from another file's static object finds them ready. The
// string is a view on a literal and must equal the record's type to the letter; the constant's
// name is free to differ.
const UserOfferType UserOfferType::ITEMS{"items", &MakeOfferOf<UserOfferBuyItems3>};
// UserOffers also compares records with this string directly: an "fp" record is applied as an
// enabling one even when its own enabled test says no.
const UserOfferType UserOfferType::FARMER_PASS{"fp", &MakeOfferOf<UserOfferFarmerPass>};
// The row GetVipOffers returns. Its class derives from UserOfferVip, so UserOffers adds such an
// offer to the list even when it is unavailable, for instance already bought.
const UserOfferType UserOfferType::VIPSN{"vipsn", &MakeOfferOf<UserOfferVipSN>};
const UserOfferType UserOfferType::INTERSTITIAL{"iad", &MakeOfferOf<UserOfferInterstitial>};
const UserOfferType UserOfferType::TELETYPE{"tt", &MakeOfferOf<UserOfferTeletype>};
const UserOfferType UserOfferType::STORY_META1{"master", &MakeOfferOf<UserStoryOfferMeta1>};
// The circus story offer looks for this row's class among the player's offers and holds back its
// own building while that offer is available.
const UserOfferType UserOfferType::STORY_META2{"zoo", &MakeOfferOf<UserStoryOfferMeta2>};
const UserOfferType UserOfferType::STORY_CIRCUS{"circus", &MakeOfferOf<UserStoryOfferCircus>};
const UserOfferType UserOfferType::STORY_META4{"tortoise", &MakeOfferOf<UserStoryOfferTortoise>};
const UserOfferType UserOfferType::STORY_META5{"elephant", &MakeOfferOf<UserStoryOfferMeta5>};
const UserOfferType UserOfferType::STORY_META6{"tiger", &MakeOfferOf<UserStoryOfferMeta6>};
const UserOfferType UserOfferType::REWARD{"r", &MakeOfferOf<UserOfferReward>};
const UserOfferType UserOfferType::RETURNREWARD{"rt", &MakeOfferOf<UserOfferReturnReward>};
const UserOfferType UserOfferType::MONEY23{"money", &MakeOfferOf<UserOfferMoney23>};
const UserOfferType UserOfferType::COMMUNITY_GIFT_2{"cb2", &MakeOfferOf<UserOfferCommunityGift2>};
const UserOfferType UserOfferType::DOUBLE_OFFER_GIFT{"dog", &MakeOfferOf<UserOfferDOGift>};
// "pb" and "pb2" are separate kinds: this one makes UserOfferPiggyBank, while MONEY_BOX_2 makes
// UserOfferMoneyBox.
const UserOfferType UserOfferType::PIGGY_BANK{"pb", &MakeOfferOf<UserOfferPiggyBank>};
const UserOfferType UserOfferType::TNT{"tnt", &MakeOfferOf<UserOfferTNT>};
const UserOfferType UserOfferType::ENERGY{"e", &MakeOfferOf<UserOfferEnergy>};
const UserOfferType UserOfferType::PROD{"prod", &MakeOfferOf<UserOfferProd>};
const UserOfferType UserOfferType::NEW_EVENT{"ne", &MakeOfferOf<UserOfferNewEvent>};
// The flower strings share a beginning, but the lookup compares whole strings: "fw2" passes over
// this row and stops at FLOWERS2.
const UserOfferType UserOfferType::FLOWERS{"fw", &MakeOfferOf<UserOfferFlowers>};
const UserOfferType UserOfferType::FLOWERS2{"fw2", &MakeOfferOf<UserOfferFlowers2>};
const UserOfferType UserOfferType::FLOWERS3{"fw3", &MakeOfferOf<UserOfferFlowers3>};
const UserOfferType UserOfferType::FLOWERS4{"fw4", &MakeOfferOf<UserOfferFlowers4>};
const UserOfferType UserOfferType::FLOWERS5{"fw5", &MakeOfferOf<UserOfferFlowers5>};
// Makes UserOfferFlowers6, though neither the constant nor the string carries the number.
const UserOfferType UserOfferType::FLOWERS_NY{"fw_ny", &MakeOfferOf<UserOfferFlowers6>};
const UserOfferType UserOfferType::BEAGLE{"beagle", &MakeOfferOf<UserOfferBeagle>};
const UserOfferType UserOfferType::STORY_CHAPTER_DECOR{"island_dec", &MakeOfferOf<UserOfferChapterDecor>};
const UserOfferType UserOfferType::STORY_DECOR{"island_dec2", &MakeOfferOf<UserOfferDecorStory>};
const UserOfferType UserOfferType::BOMBER{"bb", &MakeOfferOf<UserOfferBomber>};
// UserOffers keeps this kind in the list while unavailable; its test names UserOfferBomber2, not
// UserOfferBomber.
const UserOfferType UserOfferType::BOMBER_2{"bb2", &MakeOfferOf<UserOfferBomber2>};
const UserOfferType UserOfferType::NEW_DECOR{"decor", &MakeOfferOf<UserOfferNewDecor>};
const UserOfferType UserOfferType::DYNBANK3{"dynbank3", &MakeOfferOf<UserOfferDynBank3>};
const UserOfferType UserOfferType::TUTOR_REWARD{"tutor_reward", &MakeOfferOf<UserOfferTutorReward>};
const UserOfferType UserOfferType::INVITE_FRIENDS{"frnd", &MakeOfferOf<UserOfferInviteFriends>};
const UserOfferType UserOfferType::INVITE_FRIENDS_SALUTE{"frnd2", &MakeOfferOf<UserOfferInviteFriendsSalute>};
const UserOfferType UserOfferType::ONLINE_BONUS{"online", &MakeOfferOf<UserOfferOnlineBonus>};
const UserOfferType UserOfferType::STORY_PARTY_HAWAII{"party_hawaii", &MakeOfferOf<UserStoryOfferPartyHawaii>};
const UserOfferType UserOfferType::MONEY_BOX_2{"pb2", &MakeOfferOf<UserOfferMoneyBox>};
const UserOfferType UserOfferType::ACHIEV{"achiev", &MakeOfferOf<UserOfferAchiev>};
const UserOfferType UserOfferType::OFFER_PASS{"op", &MakeOfferOf<UserOfferPass>};
const UserOfferType UserOfferType::DEMOLITION_ITEMS{"di", &MakeOfferOf<UserOfferDemolitionItems>};
const UserOfferType UserOfferType::MONTH_OFFER{"mo", &MakeOfferOf<UserOfferMonthOffer>};
const UserOfferType UserOfferType::BANK_PACK_BONUS{"bpb", &MakeOfferOf<UserOfferBankPackBonus>};
const UserOfferType UserOfferType::SOCIAL_GROUP{"sg", &MakeOfferOf<UserOfferSocialGroup>};
const UserOfferType UserOfferType::ENERGY_STORM{"estorm", &MakeOfferOf<UserOfferEnergyStorm>};
const UserOfferType UserOfferType::SUPER_ENERGY{"se", &MakeOfferOf<UserOfferSuperEnergy>};
const UserOfferType UserOfferType::STORAGE_UPGRADE{"storage", &MakeOfferOf<UserOfferStorageUpgrade>};
const UserOfferType UserOfferType::FREE_EXPANSION{"expansion", &MakeOfferOf<UserOfferFreeExpansion>};
const UserOfferType UserOfferType::BUILD{"build", &MakeOfferOf<UserOfferBuildObject>};
const UserOfferType UserOfferType::ANIMAL{"animal", &MakeOfferOf<UserOfferBuyAnimals>};
const UserOfferType UserOfferType::PRODUCTION_SLOTS{"prod_slots", &MakeOfferOf<UserOfferBuyProductionSlots>};
const UserOfferType UserOfferType::SUBMARINE_ENERGY{"submarine_fuel", &MakeOfferOf<UserOfferSubmarineFuel>};
const UserOfferType UserOfferType::ANIMAL_FOOD{"animal_food", &MakeOfferOf<UserOfferBuyAnimalFood>};
const UserOfferType UserOfferType::SUPER_MONEY1{"sm1", &MakeOfferOf<UserOfferSuperMoney1>};
const UserOfferType UserOfferType::SUPER_MONEY2{"sm2", &MakeOfferOf<UserOfferSuperMoney2>};
const UserOfferType UserOfferType::BOARD_SKIN{"board_skin", &MakeOfferOf<UserOfferBoardSkin>};
const UserOfferType UserOfferType::SCROLL_PACK{"pack", &MakeOfferOf<UserOfferScrollPack>};
const UserOfferType UserOfferType::SCROLL_START_PACK{"st_pack", &MakeOfferOf<UserOfferScrollStarterPack>};

// A row left out of this table cannot be found by its string. The size is fixed at 60, twelve
// lines of five: an extra entry does not compile, but a missing one leaves a null pointer at the
// end, which the lookup would dereference for a string that matches no earlier row.
const std::array<const UserOfferType*, 60> UserOfferType::ENABLED{
    &ITEMS, &FARMER_PASS, &VIPSN, &INTERSTITIAL, &TELETYPE,
    &STORY_META1, &STORY_META2, &STORY_CIRCUS, &STORY_META4, &STORY_META5,
    &STORY_META6, &REWARD, &RETURNREWARD, &MONEY23, &COMMUNITY_GIFT_2,
    &DOUBLE_OFFER_GIFT, &PIGGY_BANK, &TNT, &ENERGY, &PROD,
    &NEW_EVENT, &FLOWERS, &FLOWERS2, &FLOWERS3, &FLOWERS4,
    &FLOWERS5, &FLOWERS_NY, &BEAGLE, &STORY_CHAPTER_DECOR, &STORY_DECOR,
    &BOMBER, &BOMBER_2, &NEW_DECOR, &DYNBANK3, &TUTOR_REWARD,
    &INVITE_FRIENDS, &INVITE_FRIENDS_SALUTE, &ONLINE_BONUS, &STORY_PARTY_HAWAII, &MONEY_BOX_2,
    &ACHIEV, &OFFER_PASS, &DEMOLITION_ITEMS, &MONTH_OFFER, &BANK_PACK_BONUS,
    &SOCIAL_GROUP, &ENERGY_STORM, &SUPER_ENERGY, &STORAGE_UPGRADE, &FREE_EXPANSION,
    &BUILD, &ANIMAL, &PRODUCTION_SLOTS, &SUBMARINE_ENERGY, &ANIMAL_FOOD,
    &SUPER_MONEY1, &SUPER_MONEY2, &BOARD_SKIN, &SCROLL_PACK, &SCROLL_START_PACK};

// Walks the table from the front and compares whole strings, case included: "bb2" passes BOMBER
// and stops at BOMBER_2. CreateOffer turns the null for an unknown string into no offer, so a new
// entry of an unknown kind is dropped.
const UserOfferType* UserOfferType::GetByType(std::string_view type)
{
    // The view is used only during the search, so the caller's string need not outlive the call.
    const auto found = std::find_if(
        ENABLED.begin(), ENABLED.end(), [type](const UserOfferType* row) { return row->TypeString == type; });
    // The iterator points at a table slot, so one dereference gives the row's address, not a copy
    // of the row.
    return found != ENABLED.end() ? *found : nullptr;
}

// Builds a new vector on each call, so a caller may change its copy; the row it points to is
// shared.
std::vector<const UserOfferType*> UserOfferType::GetVipOffers() { return {&VIPSN}; }
