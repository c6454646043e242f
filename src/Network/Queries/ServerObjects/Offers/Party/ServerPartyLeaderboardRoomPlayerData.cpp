#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"

#include "engine/json/RecordCodec.h"

namespace {

template <class T>
void CopyPresent(std::optional<T>& held, const std::optional<T>& received)
{
    if (received.has_value()) {
        held = received;
    }
}

} // namespace

void ServerPartyLeaderboardRoomPlayerData::Update(const ServerPartyLeaderboardRoomPlayerData& data)
{
    CopyPresent(Level, data.Level);
    CopyPresent(Name, data.Name);
    CopyPresent(AvatarURL, data.AvatarURL);
    CopyPresent(Progress, data.Progress);
    CopyPresent(ProgressTime, data.ProgressTime);
    CopyPresent(RatingEnd, data.RatingEnd);
    CopyPresent(RewardEnd, data.RewardEnd);
    OnUpdateData();
}

template <>
struct engine::json::Mapping<ServerPartyLeaderboardRoomPlayerData> {
    using T = ServerPartyLeaderboardRoomPlayerData;
    static constexpr auto Fields = std::make_tuple(Field("level", &T::Level), Field("fn", &T::Name),
        Field("avatar", &T::AvatarURL), Field("progress", &T::Progress), Field("progress_tm", &T::ProgressTime),
        Field("rating_end", &T::RatingEnd), Field("rwrd_end", &T::RewardEnd));
};

template struct engine::json::RecordCodec<ServerPartyLeaderboardRoomPlayerData>;
