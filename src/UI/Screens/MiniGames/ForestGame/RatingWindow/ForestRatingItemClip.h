#pragma once
// A row of the forest's world rating: the airship cups and the bare score.

#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"

class ForestRatingItemClip : public MiniGameRatingItemClip {
public:
    static constexpr const char* CUP_PATH = "img/airship/cup_";

    std::string GetCup() const override { return CUP_PATH + std::to_string(Place()); }
    std::string GetScoreString() const override;
};
