#pragma once
// A quest task: a story node with a progress count, a need and a help entry
// point that the player's task view reads.

#include "Static/Story/Quests/AbstractAction.h"

#include <string>

class LocationTask : public AbstractAction {
public:
    virtual int Progress() const { return 0; }
    virtual int Need() const { return 1; }
    virtual bool CanGetHelp() const { return false; }
    // Closes the open screens; kinds then point at where the task is done.
    virtual void GetHelp();

    void Create(const engine::json::Node& data) override;
    engine::json::Value Serialize() override;
    // The localised Name when the localisation has that key, else Name.
    std::string LocaliseName() const;

    // The name of the task's icon picture.
    std::string Icon;
};
