/*
 * Records a user setting, completes at once and describes the task's two editor parameters.
 */
#include "Static/Story/Quests/EndTask.h"

#include "Game.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

const ActionType& EndTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> EndTask::Execute()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasBombTutor(true);
    }
    return engine::Promise<void>::Resolved();
}

const std::vector<ParamValue>* EndTask::ParamValues() const
{
    // The leading 0 and 1 match the indexes that Time() and Data() read; static storage keeps the
    // returned pointer valid.
    static const std::vector<ParamValue> values{
        {0, "Время (сек.)", "0", ParamValue::ValueType::Int},
        {1, "Прочие данные", "", ParamValue::ValueType::String},
    };
    return &values;
}
