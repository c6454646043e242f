#pragma once
// The party room leaderboard. Least form: it opens from its template and shows nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class PartyLeaderboardWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyLeaderboardWindow* Of();

    std::string ClassName() const override { return "PartyLeaderboardWindow"; }
};
