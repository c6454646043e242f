#pragma once
// The game server's side of the main tutorial: the player's step ("info"/"tutor")
// goes up by one when the behaviour log ("fllogs" with "act" "t:<key>") that
// completes the scene of that step arrives. The harvest and planting scenes
// complete with the log that leaves no field to do, the mill's first scene with
// the one that finds two of its slots running. The client sends such a log
// just before the command that empties or fills the slot, so a log that comes
// too early is held until a slot command brings the farm to that state. Steps
// 0 and 1 both play scene 1 (the client shows the character choice first);
// other logs change nothing.

#include "tools/devserver/JsonFields.h"

#include <set>
#include <string>

namespace devserver {

class TutorRules {
public:
    static constexpr int EndStep = 20;

    // `entities` is "entity.json".
    explicit TutorRules(const Json& entities) : _entities(entities) {}

    // The stored step is below the end: the tutorial's speed-ups are free.
    static bool InMainTutorial(const Json& record);

    // True when the log raised the record's step.
    bool Log(Json& record, const Json& request);
    // After an accepted "objadd": the chicken house and the mill that their
    // scenes have the player build stand built at once (state "s" 0, sent
    // with the answer); the furnace of the last scene keeps its build time.
    void AfterBuild(Json& record, const Json& request, Json& answer) const;
    // After an accepted slot command ("contrstrt", "contrend"): true when it
    // completed the scene whose last log came before it, and raised the step.
    bool AfterSlotCommand(Json& record);

private:
    bool SceneDone(const Json& record, int scene) const;
    void Raise(Json& record, int scene);
    // Running and free slots of the home farm's objects of one kind.
    struct Slots {
        int Running = 0;
        int Free = 0;
    };
    Slots SlotsOf(const Json& record, bool (*isKind)(const Json& entity)) const;

    const Json& _entities;
    // Uids whose scene's last log came before the farm reached the scene's end.
    std::set<std::string> _heldLogs;
};

} // namespace devserver
