#pragma once
// The reward of a task of the fifth meta event, shown before the task ends on
// the server. Its page is not built yet: it opens on the task and closes like
// any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class UserStoryOfferMeta5Task;

class Meta5RewardWindow : public AbstractWindow {
public:
    // Null when the window cannot open.
    static Meta5RewardWindow* Of(const UserStoryOfferMeta5Task* task);

    const UserStoryOfferMeta5Task* Task = nullptr;
};
