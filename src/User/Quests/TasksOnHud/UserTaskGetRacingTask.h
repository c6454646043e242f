#pragma once
// Task kind 20: a racing task taken; its help shows a hand over the HUD racing button.

#include "UI/HUD/HudContent.h"
#include "User/Quests/UserTaskOnHud.h"

class UserTaskGetRacingTask : public UserTaskOnHud {
public:
    bool CanGetHelp() const override { return ShownHudButton(&HudContent::btnRacing) != nullptr; }
    void GetHelp() override { AddTutorHand(ShownHudButton(&HudContent::btnRacing)); }
};
