#pragma once
// The description of an animator's state machine: states (one clip each) with
// durations, parameters, and transitions between states. It is made in code or
// read from a small JSON text:
//
//   {"default": "idle",
//    "parameters": [{"name": "open", "type": "trigger"}, {"name": "level", "type": "int", "default": 1}],
//    "states": [{"name": "idle", "duration": 1, "loop": true}, {"name": "opening", "duration": 0.5, "speed": 2}],
//    "transitions": [{"from": "idle", "to": "opening", "conditions": [{"parameter": "open", "mode": "if"}]},
//                    {"from": "opening", "to": "idle", "exitTime": true}]}
//
// A transition fires when all its conditions hold and, with exitTime, once its
// state has played to the end; "from" left out means from any state. A
// transition with neither conditions nor exitTime never fires. Condition modes:
// if, ifNot (bools and triggers), greater, less, equals, notEqual (numbers,
// against "threshold").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Bool, Trigger, Int, Float };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string Name;
        ParameterType Type = ParameterType::Bool;
        float Default = 0;
    };
    struct State {
        std::string Name;
        float Duration = 1;
        bool Loop = false;
        float Speed = 1;
    };
    struct Condition {
        std::string Parameter;
        ConditionMode Mode = ConditionMode::If;
        float Threshold = 0;
    };
    struct Transition {
        std::string From;
        std::string To;
        std::vector<Condition> Conditions;
        bool ExitTime = false;
    };

    // The first state when left empty.
    std::string DefaultState;
    std::vector<Parameter> Parameters;
    std::vector<State> States;
    std::vector<Transition> Transitions;

    // None (logged) when the text is not a JSON object; unusable parts are logged and left out.
    static std::optional<AnimatorController> Parse(std::string_view json, const std::string& source = "animator");

    const State* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;
    const State* EntryState() const;
};

} // namespace engine
