#pragma once
// The offer kinds by their records' "type" strings: each row makes an offer of
// its class from the offer id alone. The rows are fixed; ENABLED holds them in
// the order a type string is looked up.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class UserOffer;

struct UserOfferType {
    using Factory = std::shared_ptr<UserOffer> (*)(int id);

    std::string_view TypeString;
    // Makes an offer of the row's class.
    Factory ClassType = nullptr;

    static const UserOfferType ITEMS, FARMER_PASS, VIPSN, INTERSTITIAL, TELETYPE, STORY_META1,
        STORY_META2, STORY_CIRCUS, STORY_META4, STORY_META5, STORY_META6, REWARD,
        RETURNREWARD, MONEY23, COMMUNITY_GIFT_2, DOUBLE_OFFER_GIFT, PIGGY_BANK, TNT,
        ENERGY, PROD, NEW_EVENT, FLOWERS, FLOWERS2, FLOWERS3,
        FLOWERS4, FLOWERS5, FLOWERS_NY, BEAGLE, STORY_CHAPTER_DECOR, STORY_DECOR,
        BOMBER, BOMBER_2, NEW_DECOR, DYNBANK3, TUTOR_REWARD, INVITE_FRIENDS,
        INVITE_FRIENDS_SALUTE, ONLINE_BONUS, STORY_PARTY_HAWAII, MONEY_BOX_2, ACHIEV, OFFER_PASS,
        DEMOLITION_ITEMS, MONTH_OFFER, BANK_PACK_BONUS, SOCIAL_GROUP, ENERGY_STORM, SUPER_ENERGY,
        STORAGE_UPGRADE, FREE_EXPANSION, BUILD, ANIMAL, PRODUCTION_SLOTS, SUBMARINE_ENERGY,
        ANIMAL_FOOD, SUPER_MONEY1, SUPER_MONEY2, BOARD_SKIN, SCROLL_PACK, SCROLL_START_PACK;

    static const std::array<const UserOfferType*, 60> ENABLED;

    // The first row of ENABLED with that type string; none for a string no row holds.
    static const UserOfferType* GetByType(std::string_view type);
    // The rows that count as VIP offers.
    static std::vector<const UserOfferType*> GetVipOffers();
};
