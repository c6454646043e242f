#include "Static/Story/Quests/EndTask.h"

#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryBombSetting.h"

const ActionType& EndTask::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> EndTask::Execute()
{
    StoryBombSetting::Set();
    return engine::Promise<void>::Resolved();
}

const std::vector<ParamValue>* EndTask::ParamValues() const
{
    static const std::vector<ParamValue> values{
        {0, "Время (сек.)", "0", ParamValue::ValueType::Int},
        {1, "Прочие данные", "", ParamValue::ValueType::String},
    };
    return &values;
}
