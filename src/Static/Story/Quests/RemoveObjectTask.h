#pragma once
// A task that ends once its map object has been removed, then runs its own
// child actions in turn. Its queue and its quest's order come with the
// story's task queue; until then it never waits and stands behind no quest.

#include "Map/Components/IRemoveObjectTask.h"
#include "Static/Story/Quests/LocationTask.h"

#include <string_view>


class RemoveObjectTask : public LocationTask, public IRemoveObjectTask {
public:
    static constexpr std::string_view TYPE = "crash";
    static constexpr std::string_view NAME = "Удалить объект";
    static constexpr std::string_view DESC = "Ждёт, пока объект удалят с карты";

    ~RemoveObjectTask() override;

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    bool CanGetHelp() const override { return true; }
    void GetHelp() override;
    ::MapObject* TaskMapObject() const { return MapObject(); }
    void Dispose() override;

    bool InQueue() const override { return false; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return nullptr; }

private:
    void Check();
    void StopListening();

    engine::Promise<void> removePromise;
    bool _listening = false;
};
