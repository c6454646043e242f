#pragma once
// The rating result window shown with a rating prize. Least form: it opens
// from its template keeping the drop-box type it was asked with; the result
// and the prize come with the window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class RatingResultWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static RatingResultWindow* Of(int type);

    int Type = 0;
};
