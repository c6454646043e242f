#pragma once
// The circus story offer's window. Its pages are not built yet: the offer opens
// it on a task, or on its current task without one.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class UserStoryOfferCircusTask;

class StoryOfferCircusWindow : public AbstractWindow {
public:
    // Null when the window cannot open.
    static StoryOfferCircusWindow* Of(const UserStoryOfferCircusTask* task);

    const UserStoryOfferCircusTask* Task = nullptr;
};
