#pragma once
// A competitor row of the submarine lobby's competitions tab: the shared cup
// pictures and the distance reached.

#include "UI/Screens/MiniGame/MiniGameTopUserClip.h"

class SubmarineTopUserClip : public MiniGameTopUserClip {
public:
    std::string GetCup() const override;
    std::string GetScoreString() const override;
};
