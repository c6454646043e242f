/*
 * Maps the salon section's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Party/BeautySaloonData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<BeautySaloonData> {
    using T = BeautySaloonData;
    // "rwrds" and "rwrd" differ by one letter: the first lists rewards per max tile, the second is
    // the reward past that list's end.
    static constexpr auto Fields = std::make_tuple(Field("field", &T::FieldState), Field("rwrds", &T::Rewards),
        Field("rwrd", &T::NextReward), Field("moves_pos", &T::BuyMoveBankPosition),
        Field("steps_boughted", &T::StepsBoughted), Field("tm", &T::NextGameTime), Field("speed_up", &T::SpeedUpPrice));
};

template struct engine::json::RecordCodec<BeautySaloonData>;
