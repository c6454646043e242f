#pragma once
// One node of a character script: its command and the weighted links to the
// nodes that may follow it.

#include <memory>
#include <vector>

class AbstractCommand;
class NPCScript;

class ScriptCommand {
public:
    struct Link {
        int Id = 0;
        int Weight = 0;
    };

    ScriptCommand() = default;
    ScriptCommand(std::shared_ptr<AbstractCommand> command, int id, std::vector<Link> next = {})
        : CommandAction(std::move(command)), Id(id), nextProbability(std::move(next))
    {
    }

    // The sum of every weight, zero and negative ones included.
    int GetProbabilityCount() const;
    // Below a total of 1, the next node in list order; else a draw over the
    // weights of 1 and more. None at the end, or for a link to a missing node.
    const ScriptCommand* GetNextRandom() const;
    // The linked ids of weight above 0 in stored order, else the next node's id.
    std::vector<int> GetAllNextIds() const;
    // Links with the weight when it is at least 1, else removes the link.
    void AddProbability(const ScriptCommand& node, int weight);
    // 0 without a link.
    int GetProbability(const ScriptCommand& node) const;

    // None when the file's "cmd" is missing or has no type.
    std::shared_ptr<AbstractCommand> CommandAction;
    int Id = 0;
    // Node id to weight, in stored order.
    std::vector<Link> nextProbability;
    NPCScript* Script = nullptr;
};
