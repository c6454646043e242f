/*
 * Picks the node that follows another in a script and edits the weighted links behind that pick.
 * Positive weights lead to a random draw; without a positive total the script's list order
 * decides. Script is needed to turn an id into a node, so an unattached node has no successor.
 */
#include "Static/Story/NpcScripts/ScriptCommand.h"

#include "Static/Story/NpcScripts/NPCScript.h"
#include "Static/Story/NpcScripts/NPCScripts.h"

#include <algorithm>
#include <numeric>

int ScriptCommand::GetProbabilityCount() const
{
    return std::accumulate(nextProbability.begin(), nextProbability.end(), 0,
        [](int total, const Link& link) { return total + link.Weight; });
}

const ScriptCommand* ScriptCommand::GetNextRandom() const
{
    const int total = GetProbabilityCount();
    if (total < 1) {
        return Script != nullptr ? Script->GetNextCommand(*this) : nullptr;
    }
    // With weights 2 and 3 the total is 5: a draw of 4 leaves 2 after the first link and -1 after
    // the second, which is taken.
    int draw = NPCScripts::Random(1, total);
    for (const Link& link : nextProbability) {
        if (link.Weight < 1) {
            continue;
        }
        draw -= link.Weight;
        if (draw <= 0) {
            return Script != nullptr ? Script->GetScriptCommandById(link.Id) : nullptr;
        }
    }
    return nullptr;
}

std::vector<int> ScriptCommand::GetAllNextIds() const
{
    std::vector<int> ids;
    for (const Link& link : nextProbability) {
        if (link.Weight > 0) {
            ids.push_back(link.Id);
        }
    }
    if (ids.empty() && Script != nullptr) {
        if (const ScriptCommand* next = Script->GetNextCommand(*this)) {
            ids.push_back(next->Id);
        }
    }
    return ids;
}

void ScriptCommand::AddProbability(const ScriptCommand& node, int weight)
{
    const auto found = std::find_if(
        nextProbability.begin(), nextProbability.end(), [&node](const Link& link) { return link.Id == node.Id; });
    // Weights below 1 are not stored here, and a changed weight keeps its link's position.
    if (weight < 1) {
        if (found != nextProbability.end()) {
            nextProbability.erase(found);
        }
    } else if (found != nextProbability.end()) {
        found->Weight = weight;
    } else {
        nextProbability.push_back({node.Id, weight});
    }
}

int ScriptCommand::GetProbability(const ScriptCommand& node) const
{
    const auto found = std::find_if(
        nextProbability.begin(), nextProbability.end(), [&node](const Link& link) { return link.Id == node.Id; });
    return found != nextProbability.end() ? found->Weight : 0;
}
