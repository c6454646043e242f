#pragma once
// A story island with its player's figure for the role-play tests, NPCs to
// add, a command whose priority, start check and end the test decides, and
// script steps that act at once or wait for the test.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Map/RolePlayer/Commands/NPCCommandBase.h"
#include "Map/RolePlayer/Commands/RoleCommandBase.h"
#include "Static/Entities/Entity.h"
#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/Components/UserMapObjectPlayerComponent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Notes its runs in a shared log; ends only when the test says so, unless instant.
class ProbeCommand : public NPCCommandBase {
public:
    ProbeCommand(BaseCommandController& controller, std::string name, std::vector<std::string>& log, int priority = 1)
        : NPCCommandBase(controller, nullptr)
        , Label(std::move(name))
        , Log(&log)
        , Rank(priority)
    {
    }

    std::string Label;
    std::vector<std::string>* Log;
    int Rank;
    bool MayStart = true;
    bool Instant = false;

    std::string Name() const override { return Label; }
    int Priority() const override { return Rank; }
    bool CanExecute() const override { return MayStart; }
    void End() { SetComplete(); }

protected:
    void Execute() override
    {
        Log->push_back(Label);
        if (Instant) {
            SetComplete();
        }
    }
};

// A script step: instant ones build no command, waiting ones a probe that
// the test ends through Last.
class ProbeStep : public AbstractCommand {
public:
    ProbeStep(std::string name, std::vector<std::string>& log, bool waits) : Label(std::move(name)), Log(&log), Waits(waits) {}

    const ActionType& Type() const override { return NPCScripts::UnknownCommandType(); }

    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override
    {
        Log->push_back(Label);
        if (!Waits) {
            return nullptr;
        }
        auto command = std::make_shared<ProbeCommand>(controller, Label, Built);
        command->commandAction = shared_from_this();
        _last = command;
        return command;
    }
    // A probe plays the same while a cut scene is skipped.
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override
    {
        return commandFactory(controller);
    }

    std::string Label;
    std::vector<std::string>* Log;
    bool Waits;
    std::vector<std::string> Built;

    // The command made last, while something else keeps it: the command holds
    // its step, so a strong reference back would keep both alive for good.
    std::shared_ptr<ProbeCommand> Last() const { return _last.lock(); }

private:
    std::weak_ptr<ProbeCommand> _last;
};

class RolePlayFixture : public IslandSceneFixture {
protected:
    MapIsland& Shown() { return dynamic_cast<MapIsland&>(*Game::Map()); }
    MapObjectStoryPersComponent& Figure() { return *Shown().PlayerComponent(); }
    StoryCommandController& Commands() { return *Figure().CommandController(); }

    // An inhabitant of the island at the cell.
    MapObjectPersComponent& AddCharacter(int id, IsoCell cell)
    {
        MapIsland& island = Shown();
        auto& figure = island.CreateIsoObject<MapObject>({1, 1});
        island.AddChild(figure);
        auto model = std::make_shared<UserMapObject>(id, Entity::GetFake(), &Island());
        model->AddUserMapComponent<UserMapObjectPlayerComponent>().IsFakePlayer();
        figure.UpdateByUserMapObject(model, true, true);
        figure.SetPosition(cell);
        _models.push_back(model);
        return figure.AddMapComponent<MapObjectPersComponent>();
    }

    std::shared_ptr<ProbeStep> Step(const std::string& name, bool waits)
    {
        return std::make_shared<ProbeStep>(name, StepLog, waits);
    }

    // A script of the steps in order, each linked to the next by list order.
    static std::shared_ptr<NPCScript> ScriptOf(int id, int type, const std::vector<std::shared_ptr<ProbeStep>>& steps)
    {
        auto script = std::make_shared<NPCScript>(id, type);
        int commandId = 1;
        for (const auto& step : steps) {
            script->AddNode({step, commandId++});
        }
        return script;
    }

    std::vector<std::string> StepLog;
    std::vector<std::string> Runs;

private:
    std::vector<std::shared_ptr<UserMapObject>> _models;
};

} // namespace test
