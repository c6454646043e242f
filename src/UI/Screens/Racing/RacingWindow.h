#pragma once
// The community racing window. Least form: it opens from its template keeping
// the two flags it was asked with; the race, its teams and its own tutorial
// come with the competitions' issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class RacingWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static RacingWindow* Of(bool forTakePrize, bool needTutor);

    bool ForTakePrize = false;
    bool NeedTutor = false;
};
