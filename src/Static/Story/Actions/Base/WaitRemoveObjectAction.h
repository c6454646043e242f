#pragma once
// Waits until its location object is removed from the current user map, or
// at once when there is no such object.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class WaitRemoveObjectAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "crush";
    static constexpr std::string_view NAME = "Ждать удаления объекта";
    static constexpr std::string_view DESC = "Ждёт, пока объект удалят";

    ~WaitRemoveObjectAction() override;

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    void Dispose() override;

private:
    void Check();
    void StopListening();

    engine::Promise<void> _removed;
    bool _listening = false;
};
