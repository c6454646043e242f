/*
 * Turns a list of nodes into one promise, either chained or joined, and looks up the registry
 * entry by type key.
 */
#include "Static/Story/Quests/ActionWithActions.h"

#include "Static/Story/Quests/LocationQuests.h"

const ActionType& ActionWithActions::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> ActionWithActions::RunSequence(const std::vector<std::shared_ptr<AbstractAction>>& nodes, bool many)
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const auto& node : nodes) {
        // The step holds its node by shared pointer, so the node stays alive until its turn; an
        // empty list resolves at once.
        chain = chain.Then([node, many] { return many ? node->RunMany() : node->Run(); });
    }
    return chain;
}

engine::Promise<void> ActionWithActions::RunParallel(const std::vector<std::shared_ptr<AbstractAction>>& nodes, bool many)
{
    std::vector<engine::Promise<void>> runs;
    runs.reserve(nodes.size());
    for (const auto& node : nodes) {
        runs.push_back(many ? node->RunMany() : node->Run());
    }
    return engine::Promise<void>::All(runs);
}
