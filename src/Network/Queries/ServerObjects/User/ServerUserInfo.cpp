/*
 * Ties the wire names of the player's "info" block to the record's fields and derives two things
 * from them: the list of extra friends and the storage log. The mapping near the end serves the
 * codec instantiated below it. The friends string is kept as it was sent and is split anew on each
 * call. Both methods are const, so they may run repeatedly and in either order once the record is
 * filled.
 */
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"

#include "engine/json/RecordCodec.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

// An absent member gives nullopt, while a present one gives at least one piece, so callers can
// tell "not sent" from "sent".
std::optional<std::vector<std::string>> ServerUserInfo::CustomFriends() const
{
    if (!_customFriendsString) {
        return std::nullopt;
    }
    std::vector<std::string> uids;
    // The view walks the member string without copying it; only the pieces stored in uids are
    // copies, so the result may outlive the record.
    std::string_view rest = *_customFriendsString;
    // For "12|7" the bar is found at 2, "12" is stored and "7" remains; the next search finds no
    // bar and the loop ends.
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        uids.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    // The text after the last bar has no bar to end it, so it is added here; "a||b" thus gives
    // "a", "" and "b".
    uids.emplace_back(rest);
    return uids;
}

void ServerUserInfo::WriteStorageLog(const std::function<int(std::string_view storageType)>& clientCount) const
{
    // Holds pointers to the optionals, not copies, hence the double dereference below: the first
    // reaches the optional, the second its number.
    const std::array<std::pair<std::string_view, const std::optional<int>*>, 3> storages{{
        {"silos", &SilosCount},
        {"shed", &ShedCount},
        {"fishstorage", &FishCount},
    }};
    for (const auto& [type, serverCount] : storages) {
        // Tests presence, not value, so a server count of 0 is still logged. clientCount is called
        // only for storages the server sent.
        if (*serverCount) {
            engine::Log::Write(engine::LogLevel::Info,
                "[STORAGE LOG] " + std::string(type) + " server count: " + std::to_string(**serverCount)
                    + ", client count: " + std::to_string(clientCount(type)));
        }
    }
}

// Must stand before the codec's instantiation below, which uses it. Being a friend of the record,
// it can also reach the private friends string.
template <>
struct engine::json::Mapping<ServerUserInfo> {
    using T = ServerUserInfo;
    static constexpr auto Fields = std::make_tuple(
        Field("uid", &T::Uid),
        Field("register", &T::Register),
        Field("level", &T::Level),
        Field("avatar", &T::AvatarURL),
        Field("fn", &T::FirstName),
        Field("ln", &T::LastName),
        Field("frnd_slots", &T::NeighboursSlots),
        Field("in_app_pref", &T::InAppPrefix),
        Field("clothes", &T::Clothes),
        Field("pers", &T::Pers),
        Field("energy", &T::EnergyTimeWhenEmpty),
        Field("maxenrg", &T::MaxEnergy),
        Field("tmenrg", &T::EnergyTime),
        Field("addenrg", &T::BonusEnergy),
        Field("tutor", &T::TutorStep),
        Field("alarm", &T::FarmAlarm),
        Field("friend_reward", &T::ZooAlarm),
        Field("es_alarm", &T::EstateAlarm),
        Field("pvp_prefix", &T::PvpPrefix),
        Field("workers", &T::Workers),
        Field("rt", &T::LastWasOnline),
        Field("wish", &T::Wishes),
        Field("dlm_logs", &T::NeedSendDLMLogs),
        Field("meta1", &T::NeedMeta1),
        Field("meta4", &T::NeedMeta4),
        Field("estate_2", &T::IsEstate2Enabled),
        Field("fake_helicopter", &T::FakeHelicopter),
        Field("new_pers_pannels", &T::NewPersPanels),
        Field("test_ad", &T::IsTestAd),
        Field("arrow_loffer", &T::NeedShowArrowsLeftOffers),
        Field("matrix_visible", &T::MatrixVisible).With(BoolConverter{}),
        Field("preloader_atlas", &T::PreloaderAtlas),
        Field("meta2", &T::Meta2Enabled),
        Field("ch_it_log", &T::NeedLogItemsChanged),
        Field("fps_log", &T::NeedLogFPS),
        Field("need_logs", &T::NeedLogs),
        Field("energy_log_next_frame", &T::EnergyLogNextFrame),
        Field("firebase_enabled", &T::FirebaseEnabled),
        Field("audience_track_enabled", &T::AudienceTrackingEnabled),
        Field("no_content_log", &T::NoContentLogEnabled),
        Field("no_localize_log", &T::NoLocalizeLogEnabled),
        Field("isl_optim", &T::IslandOptimization),
        Field("watch_dog", &T::UseWatchDog),
        Field("grp", &T::Group),
        Field("fast_load", &T::FastLoad),
        Field("time_scale", &T::TimeScale),
        Field("stop_interstitial", &T::StopInterstitial),
        Field("custom_friends", &T::_customFriendsString),
        Field("silos_cnt", &T::SilosCount),
        Field("shed_cnt", &T::ShedCount),
        Field("fish_cnt", &T::FishCount));
};

template struct engine::json::RecordCodec<ServerUserInfo>;

ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerUserInfo);
