#pragma once
// The party premium pass with its rewards. Least form: it opens from its template and shows nothing
// of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class PartyPremiumPassWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused. With `scrollToNear` the
    // list starts at the nearest reward.
    static PartyPremiumPassWindow* Of(bool scrollToNear);

    std::string ClassName() const override { return "PartyPremiumPassWindow"; }

    bool ScrollToNear = false;
};
