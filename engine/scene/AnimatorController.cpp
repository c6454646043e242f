/*
 * Builds a state machine description from JSON and answers lookups by name on it. Parse reads
 * parameters, then states, then transitions, and the last step checks its names against the states
 * already stored. Unusable items cost a warning rather than the whole document, and absent fields
 * take defaults. The lookups return pointers into the vectors, so adding elements afterwards can
 * leave earlier results dangling.
 */
#include "engine/scene/AnimatorController.h"

#include "engine/scene/DescriptionReader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

using Json = DescriptionReader::Json;

// Matches exactly, including case, so "IfNot" does not find "ifNot"; the caller decides what an
// unknown name means.
template <typename Enum, std::size_t Count>
std::optional<Enum> FromName(const std::array<std::pair<std::string_view, Enum>, Count>& names, std::string_view name)
{
    for (const auto& [text, value] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, AnimatorController::ParameterType>, 4> ParameterTypeNames{{
    {"bool", AnimatorController::ParameterType::Bool},
    {"trigger", AnimatorController::ParameterType::Trigger},
    {"int", AnimatorController::ParameterType::Int},
    {"float", AnimatorController::ParameterType::Float},
}};

constexpr std::array<std::pair<std::string_view, AnimatorController::ConditionMode>, 6> ConditionModeNames{{
    {"if", AnimatorController::ConditionMode::If},
    {"ifNot", AnimatorController::ConditionMode::IfNot},
    {"greater", AnimatorController::ConditionMode::Greater},
    {"less", AnimatorController::ConditionMode::Less},
    {"equals", AnimatorController::ConditionMode::Equals},
    {"notEqual", AnimatorController::ConditionMode::NotEqual},
}};

void ReadParameters(const DescriptionReader& reader, const Json& document, AnimatorController& controller)
{
    for (const Json& item : reader.Objects(document, "parameters")) {
        // Bool only holds the place until the type name has been resolved below.
        AnimatorController::Parameter parameter{reader.String(item, "name"), AnimatorController::ParameterType::Bool,
            reader.Number(item, "default")};
        // A missing type means bool, while a misspelt one yields nothing and drops the parameter.
        auto type = FromName(ParameterTypeNames, reader.String(item, "type", "bool"));
        if (parameter.Name.empty() || !type) {
            reader.Warn("a parameter without a name or with an unknown type is left out");
            continue;
        }
        parameter.Type = *type;
        controller.Parameters.push_back(std::move(parameter));
    }
}

void ReadStates(const DescriptionReader& reader, const Json& document, AnimatorController& controller)
{
    for (const Json& item : reader.Objects(document, "states")) {
        AnimatorController::State state{reader.String(item, "name"), reader.Number(item, "duration", 1),
            reader.Flag(item, "loop"), reader.Number(item, "speed", 1)};
        if (state.Name.empty()) {
            reader.Warn("a state without a name is left out");
            continue;
        }
        if (state.Duration < 0) {
            reader.Warn("state '" + state.Name + "' has a negative duration; 0 is used");
            // A duration of 0 makes the state finished as soon as the animator enters it. Names
            // are not checked for duplicates; FindState returns the first match.
            state.Duration = 0;
        }
        controller.States.push_back(std::move(state));
    }
}

// Gives nothing for an unknown mode or a missing parameter name. It does not check that the
// parameter is declared; the animator reads an undeclared one as 0, so "ifNot" on it holds.
std::optional<AnimatorController::Condition> ReadCondition(const DescriptionReader& reader, const Json& item)
{
    auto mode = FromName(ConditionModeNames, reader.String(item, "mode", "if"));
    std::string parameter = reader.String(item, "parameter");
    if (!mode || parameter.empty()) {
        return std::nullopt;
    }
    return AnimatorController::Condition{std::move(parameter), *mode, reader.Number(item, "threshold")};
}

void ReadTransitions(const DescriptionReader& reader, const Json& document, AnimatorController& controller)
{
    for (const Json& item : reader.Objects(document, "transitions")) {
        AnimatorController::Transition transition{reader.String(item, "from"), reader.String(item, "to"), {},
            reader.Flag(item, "exitTime")};
        // This needs the states to be read already. An empty "from" is accepted as any state, but
        // "to" must name a known one.
        bool usable = controller.FindState(transition.To) != nullptr
            && (transition.From.empty() || controller.FindState(transition.From) != nullptr);
        for (const Json& conditionItem : reader.Objects(item, "conditions")) {
            auto condition = ReadCondition(reader, conditionItem);
            // One bad condition spoils the whole transition. Dropping just that condition would
            // loosen the rule: with "open" and a misspelt second mode, the transition would fire
            // on "open" alone. The loop still runs on, but the result can no longer become usable.
            usable = usable && condition.has_value();
            if (condition) {
                transition.Conditions.push_back(std::move(*condition));
            }
        }
        if (!usable) {
            reader.Warn("a transition to '" + transition.To + "' names an unknown state or has a bad condition; it is left out");
            continue;
        }
        controller.Transitions.push_back(std::move(transition));
    }
}

} // namespace

std::optional<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& source)
{
    DescriptionReader reader(source);
    auto document = reader.ParseObject(json);
    if (!document) {
        return std::nullopt;
    }
    AnimatorController controller;
    // The name is stored unchecked, since the states are not read yet; EntryState deals with one
    // that matches nothing.
    controller.DefaultState = reader.String(*document, "default");
    ReadParameters(reader, *document, controller);
    ReadStates(reader, *document, controller);
    // Transitions must come after the states; read earlier, each would fail the FindState check
    // and be left out.
    ReadTransitions(reader, *document, controller);
    return controller;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const
{
    // A linear search returning the first match, so a later state of the same name cannot be
    // reached by name.
    auto found = std::find_if(States.begin(), States.end(), [name](const State& state) { return state.Name == name; });
    return found != States.end() ? &*found : nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const
{
    auto found = std::find_if(
        Parameters.begin(), Parameters.end(), [name](const Parameter& parameter) { return parameter.Name == name; });
    return found != Parameters.end() ? &*found : nullptr;
}

const AnimatorController::State* AnimatorController::EntryState() const
{
    const State* named = FindState(DefaultState);
    // A default that is empty or unknown falls back to the first state: "run" with states "idle"
    // and "opening" gives "idle". Without states the result is null and the animator stays without
    // a current state.
    return named != nullptr ? named : (States.empty() ? nullptr : &States.front());
}

} // namespace engine
