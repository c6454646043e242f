#pragma once
// A row of the submarine's rating: the airship cups.

#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"

class SubmarineRatingItemClip : public MiniGameRatingItemClip {
public:
    static constexpr const char* CUP_PATH = "img/airship/cup_";

    std::string GetCup() const override { return CUP_PATH + std::to_string(Place()); }
};
