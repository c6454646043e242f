#pragma once
// The prizes of a train.

#include "UI/Hints/PrizeListHint.h"

class TrainRewardHint : public PrizeListHint {};
