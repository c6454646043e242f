#pragma once
// The animated tutorial of the party run: the plain run's tutorial under the
// party's own template.

#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameAnimTutorWindow.h"

#include <string>

class PartySubmarineGameAnimTutorWindow : public SubmarineGameAnimTutorWindow {
public:
    // Opens over the others without minimising the top one; null when refused.
    static PartySubmarineGameAnimTutorWindow* Of();

    std::string ClassName() const override { return "PartySubmarineGameAnimTutorWindow"; }
};
