/*
 * Pairs the int codes of race animal animations with the names used in their paths.
 */
#pragma once
// The animations of a race animal; each type's name ends its animation path.

#include <map>
#include <string_view>

class AnimalAnimationTypes {
public:
    static constexpr int FRONT = 0;
    static constexpr int ICE = 1;
    static constexpr int SNOW = 2;
    static constexpr int RUN = 3;
    static constexpr int SWIM = 4;
    static constexpr int SLEIGH = 5;
    static constexpr int CYCLING = 6;
    static constexpr int CANOEING = 7;
    static constexpr int CARTING = 8;

    // A code added above needs an entry here too: without one, AnimalData::GetAnimationPath
    // returns a path that ends at the underscore.
    static inline const std::map<int, std::string_view> TYPES{{FRONT, "front"}, {ICE, "ice"}, {SNOW, "snow"},
        {RUN, "run"}, {SWIM, "swim"}, {SLEIGH, "sleigh"}, {CYCLING, "cycling"}, {CANOEING, "canoeing"},
        {CARTING, "carting"}};
};
