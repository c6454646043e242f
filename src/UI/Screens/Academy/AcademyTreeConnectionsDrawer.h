#pragma once
// Draws the academy tree's orthogonal lines between parents and children once
// per built tree, each filled when the child's need of that parent is met, and
// replays a node's fill after a research that reaches its first child's need.

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <utility>
#include <vector>

class AcademyTreeElement;
class AcademyTreeLine;
class UserAcademyDataNode;

class AcademyTreeConnectionsDrawer {
public:
    AcademyTreeConnectionsDrawer() = delete;

    static void DrawConnetions(const std::vector<engine::Handle<AcademyTreeElement>>& elements);
    static AcademyTreeLine* DrawVerticalLine(engine::Vector2 topPoint, engine::Vector2 botPoint);
    static AcademyTreeLine* DrawHorizontalLine(engine::Vector2 start, engine::Vector2 end);
    // Resolved once the node's leaving and horizontal lines are filled; the arriving lines fill after, unawaited.
    static engine::Promise<void> PlayFillAnimation(const std::shared_ptr<UserAcademyDataNode>& node);
    static engine::Promise<void> PlayFillAnimationForList(const std::vector<engine::Handle<AcademyTreeLine>>& lines);

    // The shown elements by their player's node, in the category's order.
    static inline std::vector<std::pair<UserAcademyDataNode*, engine::Handle<AcademyTreeElement>>> treeElements;

private:
    static AcademyTreeElement* ElementOf(const UserAcademyDataNode* node);
    static void DrawConnection(AcademyTreeElement& parent, AcademyTreeElement& child);
};
