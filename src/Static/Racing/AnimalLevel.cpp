#include "Static/Racing/AnimalLevel.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

int AnimalLevel::GetMoney2ForSpeedUp(std::int64_t timeLeft) const
{
    // A zero time would divide to infinity and come out as a negative price.
    if (!ForcePrice || Time == 0) {
        return 0;
    }
    std::int64_t share = timeLeft * static_cast<std::int64_t>(ForcePrice->Count);
    float price = std::ceil(static_cast<float>(share) / static_cast<float>(Time));
    // Held in range: converting a float beyond int is undefined.
    return static_cast<int>(std::clamp(static_cast<double>(price), static_cast<double>(std::numeric_limits<int>::min()),
        static_cast<double>(std::numeric_limits<int>::max())));
}

template <>
struct engine::json::Mapping<AnimalLevel> {
    using T = AnimalLevel;
    static constexpr auto Fields = std::make_tuple(Field("val", &T::Value), Field("tm", &T::Time),
        Field("its", &T::prices), Field("force_its", &T::ForcePrice));
};

template struct engine::json::RecordCodec<AnimalLevel>;
