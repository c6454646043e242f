#include "User/Offers/UserOfferType.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

const UserOfferType UserOfferType::VIPSN{"vipsn"};
const UserOfferType UserOfferType::FARMER_PASS{"fp", false, UserOfferType::Kind::FarmerPass};
const UserOfferType UserOfferType::REWARD{"r"};
const UserOfferType UserOfferType::RETURNREWARD{"rt"};
const UserOfferType UserOfferType::STORY_META1{"master", true};
const UserOfferType UserOfferType::STORY_META2{"zoo", true};
const UserOfferType UserOfferType::STORY_CIRCUS{"circus", true};
const UserOfferType UserOfferType::STORY_META4{"tortoise", true};
const UserOfferType UserOfferType::STORY_META5{"elephant", true};
const UserOfferType UserOfferType::STORY_META6{"tiger", true};
const UserOfferType UserOfferType::STORY_CHAPTER_DECOR{"island_dec"};
const UserOfferType UserOfferType::BOMBER_2{"bb2", false, UserOfferType::Kind::Bomber2};
const UserOfferType UserOfferType::TUTOR_REWARD{"tutor_reward"};
const UserOfferType UserOfferType::INVITE_FRIENDS{"frnd", false, UserOfferType::Kind::InviteFriends};
const UserOfferType UserOfferType::FLOWERS{"fw", false, UserOfferType::Kind::Flowers};
const UserOfferType UserOfferType::FLOWERS2{"fw2"};
const UserOfferType UserOfferType::FLOWERS3{"fw3"};
const UserOfferType UserOfferType::MONTH_OFFER{"mo", false, UserOfferType::Kind::MonthOffer};
const UserOfferType UserOfferType::MONEY_BOX_2{"pb2", false, UserOfferType::Kind::MoneyBox};
const UserOfferType UserOfferType::PROD{"prod", false, UserOfferType::Kind::Prod};
const UserOfferType UserOfferType::TNT{"tnt", false, UserOfferType::Kind::TNT};
const UserOfferType UserOfferType::BANK_PACK_BONUS{"bpb", false, UserOfferType::Kind::BankPackBonus};
const UserOfferType UserOfferType::ANIMAL{"animal", false, UserOfferType::Kind::BuyAnimals};
const UserOfferType UserOfferType::PRODUCTION_SLOTS{"prod_slots", false, UserOfferType::Kind::BuyProductionSlots};
const UserOfferType UserOfferType::PIGGY_BANK{"pb", false, UserOfferType::Kind::PiggyBank};
const UserOfferType UserOfferType::BEAGLE{"beagle", false, UserOfferType::Kind::Beagle};
const UserOfferType UserOfferType::BOMBER{"bb", false, UserOfferType::Kind::Bomber};
const UserOfferType UserOfferType::NEW_DECOR{"decor", false, UserOfferType::Kind::NewDecor};
const UserOfferType UserOfferType::TELETYPE{"tt", false, UserOfferType::Kind::Teletype};

namespace {

constexpr std::string_view ORDINARY_TYPES[]{"items", "fp", "vipsn", "iad", "tt", "r", "rt", "money",
    "cb2", "dog", "pb", "tnt", "e", "prod", "ne", "fw", "fw2", "fw3", "fw4", "fw5", "fw_ny", "beagle", "island_dec",
    "island_dec2", "bb", "bb2", "decor", "dynbank3", "tutor_reward", "frnd", "frnd2", "online", "pb2", "achiev", "op",
    "di", "mo", "bpb", "sg", "estorm", "se", "storage", "expansion", "build", "animal", "prod_slots", "submarine_fuel",
    "animal_food", "sm1", "sm2", "board_skin", "pack", "st_pack"};
constexpr std::string_view STORY_TYPES[]{"master", "zoo", "circus", "tortoise", "elephant", "tiger",
    "party_hawaii"};

} // namespace

std::optional<UserOfferType> UserOfferType::GetByType(std::string_view type)
{
    if (type.empty()) {
        return std::nullopt;
    }
    for (const UserOfferType* own :
        {&MONEY_BOX_2, &PROD, &FARMER_PASS, &INVITE_FRIENDS, &TNT, &BANK_PACK_BONUS, &MONTH_OFFER, &ANIMAL,
            &PRODUCTION_SLOTS, &PIGGY_BANK, &FLOWERS, &BEAGLE, &BOMBER, &BOMBER_2, &NEW_DECOR, &TELETYPE}) {
        if (type == own->TypeString) {
            return *own;
        }
    }
    // The rows keep the table's own strings, which outlive the caller's.
    if (const auto* story = std::find(std::begin(STORY_TYPES), std::end(STORY_TYPES), type); story != std::end(STORY_TYPES)) {
        return UserOfferType{*story, true};
    }
    if (const auto* row = std::find(std::begin(ORDINARY_TYPES), std::end(ORDINARY_TYPES), type);
        row != std::end(ORDINARY_TYPES)) {
        return UserOfferType{*row};
    }
    return std::nullopt;
}
