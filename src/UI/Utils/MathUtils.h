#pragma once
// Comparisons, clamps, closeness and random choice.

#include "engine/core/Vector.h"

#include <limits>
#include <optional>
#include <vector>

class MathUtils {
public:
    MathUtils() = delete;

    template <typename T>
    static bool Between(T target, float min, float max)
    {
        return target >= min && target <= max;
    }
    static bool BetweenUnordered(float target, float val1, float val2)
    {
        return Between(target, val1, val2) || Between(target, val2, val1);
    }
    template <typename T>
    static T Clamp(T target, T min, T max)
    {
        if (target < min) {
            return min;
        }
        return target <= max ? target : max;
    }
    static float ClampBetween(float target, float val1, float val2);
    // The step from `from` towards `towards`, at most abs(max) long.
    static float FloatTowards(float from, float towards, float max);
    static float RandomBetween(float val1, float val2);
    // Without a distance the smallest positive float is allowed: an exact test in practice.
    static bool CloseTo(float val1, float val2, std::optional<float> maxDist = std::nullopt);
    // Per axis bounds / target (0 for a target side of 0); with the aspect kept
    // both take the smaller.
    static engine::Vector2 GetScalesToFit(engine::Vector2 target, engine::Vector2 bounds, bool keepAspectRatio = true);
    template <typename T>
    static T RandomFromCollection(const std::vector<T>* target)
    {
        if (target == nullptr || target->empty()) {
            return T{};
        }
        return (*target)[static_cast<std::size_t>(RandomIndex(static_cast<int>(target->size())))];
    }

private:
    // Uniform in [0, count).
    static int RandomIndex(int count);
};
