#pragma once
// The players' rating window. Least form: it opens from its template on the
// page it was asked for; the pages' lines and timers come with the window's
// own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class RatingWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static RatingWindow* Of(int page);

    int Page = 1;
};
