/*
 * Joins the JSON keys of the player record to the members of ServerUser and sets where the reading
 * of its fields is divided. The fields stand in two tuples that are joined in order, and the size
 * of the first one is the split. ServerUser.cpp instantiates the codec, and
 * ServerUser.Features.cpp instantiates the reading from the split onwards. The extern declaration
 * at the end connects the two, so both sources must see the same tuples and the same template
 * arguments.
 */
#pragma once
// The player record's mapping, for the two sources that compile its reading:
// one source cannot compile the reading of all its fields within a compile
// job's memory.

#include "Network/Queries/ServerObjects/User/DropBoxFlagsConverter.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Utils/BoolConverter.h"

#include "engine/json/RecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

// The "pkey" field of the player record holds this type, so it needs its own mapping. Ttl is
// optional, which lets a code come without an expiry.
template <>
struct engine::json::Mapping<ServerUser::MobileCodeData> {
    using T = ServerUser::MobileCodeData;
    static constexpr auto Fields = std::make_tuple(
        Field("key", &T::Key),
        Field("ttl", &T::Ttl));
};

// The keys are the names used in the JSON and often differ from the members: "flash" fills
// Settings, "fair" fills PvPOffer and "story_items" fills AreaItems. The tuple a field stands in,
// not the base that declares its member, decides which source compiles its reading. The fields
// marked OmitDefault that belong to the farm, events and features sections are plain Value
// members, which have no optional around them to show absence. "tester" and "dbox" bring their own
// converters.
template <>
struct engine::json::Mapping<ServerUser> {
    using T = ServerUser;
    // The farm's own state, read in ServerUser.cpp.
    static constexpr auto FarmFields = std::make_tuple(
        Field("crash_log", &T::CrashLog),
        Field("info", &T::Info),
        Field("bank", &T::Bank).OmitDefault(),
        Field("bank_pos", &T::BankPos),
        Field("real_bank_pos", &T::RealBankPos),
        Field("items", &T::Items),
        Field("story_items", &T::AreaItems),
        Field("maps", &T::Maps),
        Field("expns", &T::Expansions),
        Field("shop", &T::Shop),
        Field("upgrade_shop", &T::UpgradeShop),
        Field("cordr2", &T::CarOrders),
        Field("tordr", &T::TrainOrders),
        Field("channels", &T::Channels),
        Field("rsshop", &T::Market),
        Field("store", &T::Store),
        Field("tt", &T::Teletype),
        Field("scar", &T::Delivery),
        Field("adverts", &T::Ads),
        Field("mrthn", &T::Marathon),
        Field("mrthn2", &T::Marathon2),
        Field("objst", &T::EntityStars),
        Field("suh", &T::SpeedUpEntityData),
        Field("gordr", &T::PersOrders),
        Field("buff", &T::Buffs),
        Field("achvs", &T::Achievements),
        Field("nghbrs", &T::Neighbours),
        Field("snghbrs", &T::Subscribers),
        Field("frwrd", &T::FriendRewards),
        Field("cmmnt", &T::Community),
        Field("cntc", &T::Notices));
    // The state of the features and events, read in ServerUser.Features.cpp.
    static constexpr auto FeatureFields = std::make_tuple(
        Field("ranim", &T::Animals),
        Field("flash", &T::Settings),
        Field("tester", &T::Tester).With(BoolConverter{}),
        Field("submarine_level", &T::SubmarineTestLevel),
        Field("adv_level", &T::AdvertisingLevel),
        Field("bee", &T::Bees),
        Field("hedgehogs", &T::Hedgehogs),
        Field("squirrels", &T::Squirrels),
        Field("dogs", &T::Dogs),
        Field("fair", &T::PvPOffer),
        Field("fair2", &T::AirshipOffer),
        Field("fair_times", &T::PvPTimes),
        Field("fair2_times", &T::AirshipTimes),
        Field("lttr", &T::Lottery),
        Field("quests2", &T::Quests),
        Field("dbox", &T::Dropbox).With(DropBoxFlagsConverter{}),
        Field("rating", &T::Rating),
        Field("notif_grp", &T::NotificationsGroup),
        Field("notif", &T::Notifications),
        Field("notif_tm", &T::NotificationsTime),
        Field("story_areas", &T::StoryAreas),
        Field("story_data", &T::StoryAreaData),
        Field("story_times", &T::StoryTimes),
        Field("story_decor", &T::StoryDecors),
        Field("expdtn", &T::Expedition),
        Field("academy", &T::Academy),
        Field("action", &T::Offers).OmitDefault(),
        Field("story_actions", &T::StoryOffers).OmitDefault(),
        Field("actions", &T::Actions),
        Field("colls", &T::Colls).OmitDefault(),
        Field("available_colls", &T::AvailableCollections),
        Field("adv_partners", &T::AdvertisingPartners),
        Field("bank_packs", &T::BankPacks),
        Field("wish", &T::Wishes),
        Field("estate_orders", &T::EstateOrders),
        Field("estate", &T::Estate),
        Field("gifts", &T::Gifts).OmitDefault(),
        Field("skins", &T::Skins),
        Field("dyn_contr", &T::DynamicContracts).OmitDefault(),
        Field("dyn_items", &T::DynamicItems).OmitDefault(),
        Field("item_storage_bms", &T::StorageBookmarks),
        Field("wish_tree", &T::WishTrees),
        Field("alarms", &T::Alarms),
        Field("sawmillitems", &T::SawmillItems),
        Field("pkey", &T::MobileCode),
        Field("estate2", &T::ServerEstate2),
        Field("grillbar", &T::GrillBar),
        Field("offer_group", &T::GroupsOffers),
        Field("action_by_rules", &T::ActionsByRules),
        Field("cheat_items", &T::CheatItems),
        Field("sett_sn_group_links", &T::SettingsSnGroupLinks),
        Field("stats", &T::Stats),
        Field("tapjoy", &T::TapjoySettings).OmitDefault(),
        Field("iron_source", &T::IronSourceSegment).OmitDefault());
    // The farm fields must come first, because the split counts from the start of this joined
    // tuple. In the other order, the split would fall among the feature fields.
    static constexpr auto Fields = std::tuple_cat(FarmFields, FeatureFields);
    // Taken from the tuple, so it follows when a field is added: 31 farm fields give a split of
    // 31, and the 54 feature fields take places 31 to 84 of 85. One more farm field moves the
    // split to 32 with no other edit.
    static constexpr std::size_t ReadSplit = std::tuple_size_v<std::remove_const_t<decltype(FarmFields)>>;
};

// The later fields' reading is compiled in ServerUser.Features.cpp.
inline constexpr std::size_t ServerUserFieldCount =
    std::tuple_size_v<std::remove_const_t<decltype(engine::json::Mapping<ServerUser>::Fields)>>;
// Stops a source that includes this header from instantiating this reading itself; it links to the
// one definition in ServerUser.Features.cpp. Without the declaration, ServerUser.cpp would compile
// the later fields too and lose the saving in memory. Without that definition, the link would
// fail. It must stand before the codec is instantiated, so ServerUser.cpp includes this header
// first.
extern template void
engine::json::RecordCodec<ServerUser>::ReadFields<engine::json::Mapping<ServerUser>::ReadSplit, ServerUserFieldCount>(
    const engine::json::CollectedMember*, const std::uint64_t*, ServerUser&, engine::json::ReadContext&);
