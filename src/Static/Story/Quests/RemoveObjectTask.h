#pragma once
// A task that ends once its map object has been removed, then runs its own
// child actions in turn. The player's task over it answers the object's taps.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class RemoveObjectTask : public LocationTask {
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

private:
    void Check();
    void StopListening();

    engine::Promise<void> removePromise;
    bool _listening = false;
};
