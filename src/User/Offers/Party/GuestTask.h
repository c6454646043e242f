#pragma once
// The task a party guest asks the player to do at one of the party's stations.

class GuestTask {
public:
    enum TaskType { Food = 1, Coctail = 2, Spa = 3, Clothes = 4 };

    int Type = 0;
    // The player holds what the task takes.
    bool CanComplete = false;
};
