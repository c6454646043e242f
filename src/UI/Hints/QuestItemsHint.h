#pragma once
// The prizes of a quest.

#include "UI/Hints/PrizeListHint.h"

class QuestItemsHint : public PrizeListHint {};
