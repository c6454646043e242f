#pragma once
// A prize title row of the forest lobby's competitions tab; the shared title row as it is,
// so that the lobby's layout holds its own row template.

#include "UI/Screens/MiniGame/MiniGameTopTitleClip.h"

class ForestTopTitleClip : public MiniGameTopTitleClip {};
