#pragma once
// A task of scripted steps: its child actions run one after another; its
// progress counts the children done, and help points at the nearest child
// still to do.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class TaskWithActions : public LocationTask {
public:
    static constexpr std::string_view TYPE = "tutor";
    static constexpr std::string_view NAME = "Набор действий";
    static constexpr std::string_view DESC = "Набор действий, выполняемых по очереди";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    engine::Promise<void> ExecuteMany() override;

    int Progress() const override;
    int Need() const override { return static_cast<int>(Actions.size()); }
    bool CanGetHelp() const override;
    void GetHelp() override;
    // The map object of the nearest child still to do, or none.
    ::MapObject* TaskMapObject() const;

protected:
    // Among the pending children with a map object, the one closest to the
    // player's cell (the first of them without a player); none when none is left.
    AbstractAction* NearestPendingAction() const;
};
