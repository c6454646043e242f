#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include "engine/json/RecordCodec.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

// "dbox": drop-box kind -> flag. The server writes booleans; 1 and 0 are read as flags too.
struct DropBoxFlagsConverter {
    using Flags = engine::json::OrderedMap<int, bool>;

    bool Read(const engine::json::Node& node, Flags& out, engine::json::ReadContext& context) const
    {
        if (!node.IsObject()) {
            context.ReportWrongType("object of drop-box flags", node);
            return false;
        }
        node.ForEachMember([&out, &context](std::string_view key, const engine::json::Node& member) {
            int kind = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), kind);
            bool flag = false;
            if (error != std::errc{} || end != key.data() + key.size()) {
                context.ReportWrongType("drop-box kind", member);
            } else if (member.Kind() == engine::json::NodeKind::Boolean) {
                out[kind] = member.GetBool();
            } else if (engine::json::FlagConverter{}.Read(member, flag, context)) {
                out[kind] = flag;
            }
        });
        return true;
    }
    engine::json::Value Write(const Flags& flags) const
    {
        engine::json::Value written = engine::json::Value::object();
        for (const auto& [kind, flag] : flags) {
            written[std::to_string(kind)] = flag;
        }
        return written;
    }
};

} // namespace

template <>
struct engine::json::Mapping<ServerUser::MobileCodeData> {
    using T = ServerUser::MobileCodeData;
    static constexpr auto Fields = std::make_tuple(
        Field("key", &T::Key),
        Field("ttl", &T::Ttl));
};

template <>
struct engine::json::Mapping<ServerUser> {
    using T = ServerUser;
    static constexpr auto Fields = std::make_tuple(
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
        Field("cntc", &T::Notices),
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
        Field("offer_group", &T::GroupsOffers).OmitDefault(),
        Field("action_by_rules", &T::ActionsByRules),
        Field("cheat_items", &T::CheatItems),
        Field("sett_sn_group_links", &T::SettingsSnGroupLinks),
        Field("stats", &T::Stats),
        Field("tapjoy", &T::TapjoySettings).OmitDefault(),
        Field("iron_source", &T::IronSourceSegment).OmitDefault());
};

template struct engine::json::RecordCodec<ServerUser::MobileCodeData>;
template struct engine::json::RecordCodec<ServerUser>;
