#pragma once
// A quest task whose run waits until the test releases it, so a quest can be
// held between its start and its end.

#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/LocationTask.h"

#include "engine/core/Promise.h"

namespace test {

class HeldTask : public LocationTask {
public:
    explicit HeldTask(int id = 0, int objectId = 0)
    {
        SetId(id);
        ObjectId = objectId;
    }

    const ActionType& Type() const override { return LocationQuests::UnknownTaskType(); }
    engine::Promise<void> Execute() override { return Released; }
    int Need() const override { return 3; }
    int Progress() const override { return 1; }

    void Release()
    {
        if (Released.IsPending()) {
            Released.Resolve();
        }
    }

    engine::Promise<void> Released;
};

} // namespace test
