#pragma once
// The postman's reward window after a finished order. Least form: it opens from
// its template and shows nothing of the reward yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class EstatePostmanRewardWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static EstatePostmanRewardWindow* Of();

    std::string ClassName() const override { return "EstatePostmanRewardWindow"; }
};
