#pragma once
// Task kind 23: a friend helped; its help shows a hand over the HUD friends button.

#include "UI/HUD/HudContent.h"
#include "User/Quests/UserTaskOnHud.h"

class UserTaskHelpFriend : public UserTaskOnHud {
public:
    bool CanGetHelp() const override { return ShownHudButton(&HudContent::friendsButton) != nullptr; }
    void GetHelp() override { AddTutorHand(ShownHudButton(&HudContent::friendsButton)); }
};
