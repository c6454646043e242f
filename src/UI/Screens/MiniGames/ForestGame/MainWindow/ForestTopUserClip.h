#pragma once
// A competitor row of the forest lobby's competitions tab: the shared cup
// pictures and the bare score.

#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"

class ForestTopUserClip : public MiniGameTopUserClip {
public:
    std::string GetCup() const override;
    std::string GetScoreString() const override;
};
