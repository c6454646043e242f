#pragma once
// The party storage with its levels and upgrade. Least form: it opens from its template and shows
// nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <string>

class PartyStorageWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused. Leaves the other windows
    // open and minimises the top one; `onUpgrade` (may be none) runs when the player upgrades the
    // storage.
    static PartyStorageWindow* Of(std::function<void()> onUpgrade);

    std::string ClassName() const override { return "PartyStorageWindow"; }

    std::function<void()> OnUpgrade;
};
