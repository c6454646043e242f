#pragma once
// The sixth meta event's window. Its pages are not built yet: the HUD's story icon
// knows it only by its class, to refresh when it closes, and the offer turns it
// to the task it returns to.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class StoryOfferMeta6Window : public AbstractWindow {
public:
    // The task whose page is shown; 0 before any.
    int ShownTaskId = 0;

    void MoveTo(int taskId) { ShownTaskId = taskId; }
};
