/*
 * Picks the command that follows a given one, by weighted random choice over its links or by list
 * order. The result points into ScriptCommands, so changing that vector can invalidate it.
 */
#include "Static/Story/NPCScript.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>

const NPCScript::ScriptCommand* NPCScript::GetNextRandom(const ScriptCommand* lastCommand) const
{
    // Matched by address, not by Id, so a copy of a command is not recognised.
    const auto last = std::find_if(ScriptCommands.begin(), ScriptCommands.end(),
        [lastCommand](const ScriptCommand& command) { return &command == lastCommand; });
    if (last == ScriptCommands.end()) {
        return ScriptCommands.empty() ? nullptr : &ScriptCommands.front();
    }
    const auto& links = last->Next;
    const int sum = std::accumulate(links.begin(), links.end(), 0,
        [](int total, const ScriptCommand::Link& link) { return link.Weight >= 1 ? total + link.Weight : total; });
    if (sum < 1) {
        const auto next = last + 1;
        return next != ScriptCommands.end() ? &*next : nullptr;
    }
    // With weights 2, 0 and 3 the sum is 5. A draw of 2 reaches 0 at the first link, while a draw
    // of 3 leaves 1 there and falls to the third.
    int draw = 1 + engine::Random::Index(sum);
    for (const ScriptCommand::Link& link : links) {
        if (link.Weight < 1) {
            continue;
        }
        draw -= link.Weight;
        if (draw <= 0) {
            const auto reached = std::find_if(ScriptCommands.begin(), ScriptCommands.end(),
                [&link](const ScriptCommand& command) { return command.Id == link.Id; });
            // A link to an Id that no command has ends the script.
            return reached != ScriptCommands.end() ? &*reached : nullptr;
        }
    }
    return nullptr;
}
