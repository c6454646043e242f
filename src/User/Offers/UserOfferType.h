#pragma once
// The offer kinds by their records' "type" strings: which section each comes
// in and whether the client has a class of its own for it yet.

#include <optional>
#include <string_view>

struct UserOfferType {
    enum class Kind { Plain, MoneyBox, Prod, FarmerPass, InviteFriends, TNT, BankPackBonus, MonthOffer, BuyAnimals,
        BuyProductionSlots, PiggyBank, Flowers, Beagle, Bomber, Bomber2, NewDecor, Teletype };

    std::string_view TypeString;
    bool IsStory = false;
    Kind ClassKind = Kind::Plain;

    static const UserOfferType VIPSN, FARMER_PASS, REWARD, RETURNREWARD, STORY_META1, STORY_META2, STORY_CIRCUS,
        STORY_META4, STORY_META5, STORY_META6, STORY_CHAPTER_DECOR, BOMBER_2, TUTOR_REWARD, INVITE_FRIENDS, FLOWERS,
        FLOWERS2, FLOWERS3, MONTH_OFFER, MONEY_BOX_2, PROD, TNT, BANK_PACK_BONUS, ANIMAL,
        PRODUCTION_SLOTS, PIGGY_BANK, BEAGLE, BOMBER, NEW_DECOR, TELETYPE;

    // The row of that type string; none for a string no row holds.
    static std::optional<UserOfferType> GetByType(std::string_view type);
};
