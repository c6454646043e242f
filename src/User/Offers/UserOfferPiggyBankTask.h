#pragma once
// A way of filling a piggy bank, shown in its help window: the kind of
// activity and how much one such activity saves.

#include <string>

class UserOfferPiggyBank;

class UserOfferPiggyBankTask {
public:
    UserOfferPiggyBankTask(int id, int taskType, int count, const UserOfferPiggyBank* userOffer)
        : Id(id), TaskType(taskType), Count(count), UserOffer(userOffer)
    {
    }

    int Id = 0;
    int TaskType = 0;
    int Count = 0;
    // The piggy bank that owns the task.
    const UserOfferPiggyBank* UserOffer = nullptr;

    // The localisation key of the task's text.
    std::string Desc() const { return "piggy_bank_task_desc_" + std::to_string(TaskType); }
};
