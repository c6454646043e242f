/*
 * Binds the lottery's settings to their JSON keys, all lowercase, and instantiates the two
 * operations on the record: its codec and its merge.
 */
#include "Static/Lottery/LotteryData.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<LotteryData> {
    using T = LotteryData;
    static constexpr auto Fields = std::make_tuple(
        Field("ticket", &T::Ticket), Field("pause", &T::Pause), Field("jackpotspeed", &T::Jackpotspeed));
};

template struct engine::json::RecordCodec<LotteryData>;

template LotteryData& MergeUtil::Merge(LotteryData&, const LotteryData&);
