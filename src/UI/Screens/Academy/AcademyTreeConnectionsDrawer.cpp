/*
 * Joins each shown element to its shown parents with straight segments and later replays their
 * filling. DrawConnetions rebuilds the static element list and draws pair by pair. The lines are
 * recorded on the parent: linesTop for the one leaving it, linesMid for those running sideways,
 * linesBot for those arriving at its children. Flags on the elements keep a shared vertical from
 * being drawn twice. PlayFillAnimation looks its node up in the same list, so DrawConnetions has
 * to run first.
 */
#include "UI/Screens/Academy/AcademyTreeConnectionsDrawer.h"

#include "Game.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyTreeLine.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>

namespace {

engine::GameObject* LinesSubContainer(std::size_t index)
{
    engine::GameObject* lines = AcademyWindow::LinesContainer.Get();
    return lines != nullptr && index < lines->Children().size() ? lines->Children()[index] : nullptr;
}

// Returns null without a template or a container, and the callers then leave that segment out. The
// component is added when the template does not bring it.
AcademyTreeLine* MakeLine(const std::optional<engine::Template>& line, std::size_t container)
{
    engine::GameObject* parent = LinesSubContainer(container);
    if (!line || parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& made = line->Instantiate(parent);
    auto* component = made.GetComponent<AcademyTreeLine>();
    return component != nullptr ? component : &made.AddComponent<AcademyTreeLine>();
}

std::size_t ParentCount(const AcademyTreeElement& element)
{
    return element.treeNode != nullptr ? element.treeNode->ParentItems.size() : 0;
}

std::size_t ChildCount(const AcademyTreeElement& element)
{
    return element.treeNode != nullptr ? element.treeNode->NextItems.size() : 0;
}

// Takes the fill away so that it can be played again. With drawLast each line also moves behind
// its siblings in order, to be drawn after them.
void EmptyLines(const std::vector<engine::Handle<AcademyTreeLine>>& lines, bool drawLast)
{
    for (const auto& line : lines) {
        if (line) {
            line->FillLine(false);
            if (drawLast) {
                line->GetGameObject().SetAsLastSibling();
            }
        }
    }
}

} // namespace

AcademyTreeElement* AcademyTreeConnectionsDrawer::ElementOf(const UserAcademyDataNode* node)
{
    for (const auto& [shown, element] : treeElements) {
        if (shown == node) {
            return element.Get();
        }
    }
    return nullptr;
}

// Expects freshly built elements. The flags on them are not reset here, so a second call with the
// same ones would add the horizontal lines again but not the verticals.
void AcademyTreeConnectionsDrawer::DrawConnetions(const std::vector<engine::Handle<AcademyTreeElement>>& elements)
{
    treeElements.clear();
    for (const auto& element : elements) {
        if (element && element->UserNode() != nullptr) {
            treeElements.emplace_back(element->UserNode().get(), element);
        }
    }
    // Walks a copy, so a change to the static list during the drawing could not upset the loop.
    for (const auto& [node, element] : std::vector(treeElements)) {
        for (UserAcademyDataNode* parentNode : node->ParentItems) {
            // A parent in another category has no element here and no line.
            AcademyTreeElement* parent = ElementOf(parentNode);
            if (parent != nullptr && element) {
                DrawConnection(*parent, *element);
            }
        }
    }
}

// For a parent at x 0 with two children at x -100 and 100, the first call draws the shared
// vertical down to the halfway height. Each call then adds a horizontal to its child's column and
// a vertical from there into the child.
void AcademyTreeConnectionsDrawer::DrawConnection(AcademyTreeElement& parent, AcademyTreeElement& child)
{
    const bool met = child.UserNode()->HaveParentUpgradeLevel(parent.UserNode()->Id);
    if (!parent.botVerticalDrawed) {
        // A parent and child that have only each other need no branching point, so one line runs
        // right to the child's top; when they share a column it is the only line.
        const bool onlyRelatives = ChildCount(parent) == 1 && ParentCount(child) == 1;
        if (AcademyTreeLine* line
            = DrawVerticalLine(parent.CenterPoint(), onlyRelatives ? child.TopPoint() : parent.HalfWayDownPoint())) {
            line->FillLine(met);
            parent.linesTop.emplace_back(line);
        }
        // Set even when no line could be made, so later children do not try again. The shared line
        // therefore keeps the fill of the first child drawn.
        parent.botVerticalDrawed = true;
    }
    if (parent.HalfWayDownPoint().x != child.TopPoint().x) {
        if (AcademyTreeLine* line
            = DrawHorizontalLine(parent.HalfWayDownPoint(), {child.TopPoint().x, parent.HalfWayDownPoint().y})) {
            line->FillLine(met);
            parent.linesMid.emplace_back(line);
        }
    }
    if (!child.topVerticalDrawed) {
        if (ParentCount(child) > 1 || ChildCount(parent) > 1) {
            if (AcademyTreeLine* line
                = DrawVerticalLine({child.TopPoint().x, parent.HalfWayDownPoint().y}, child.CenterPoint())) {
                // This segment is shared by all the child's parents, so meeting the need of this
                // one is not enough: the child must be connected as well.
                line->FillLine(met && child.UserNode()->Connected());
                for (UserAcademyDataNode* parentNode : child.UserNode()->ParentItems) {
                    if (AcademyTreeElement* owner = ElementOf(parentNode)) {
                        // Every shown parent records the same line, so that the animation of any
                        // of them can reach it, though it is drawn only once.
                        owner->linesBot.emplace_back(line);
                    }
                }
            }
        }
        child.topVerticalDrawed = true;
    }
}

AcademyTreeLine* AcademyTreeConnectionsDrawer::DrawVerticalLine(engine::Vector2 topPoint, engine::Vector2 botPoint)
{
    AcademyTreeLine* line = MakeLine(AcademyWindow::Verticalline, 1);
    if (line == nullptr) {
        return nullptr;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(line->GetGameObject());
    rect.SetAnchoredPosition(topPoint);
    // Hangs from topPoint with y growing upwards: from y 100 to y 40 the height is 60. The points
    // must come in this order, or the height turns negative. Only the x of topPoint counts.
    rect.SetSizeDelta({rect.SizeDelta().x, topPoint.y - botPoint.y});
    line->isVertical = true;
    return line;
}

AcademyTreeLine* AcademyTreeConnectionsDrawer::DrawHorizontalLine(engine::Vector2 start, engine::Vector2 end)
{
    AcademyTreeLine* line = MakeLine(AcademyWindow::HorizontalLine, 0);
    if (line == nullptr) {
        return nullptr;
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(line->GetGameObject());
    const bool leftwards = start.x > end.x;
    // The pivot sits at the starting end, so the line stretches away from `start`. From x 300 to
    // 100 the pivot is at the right edge and the width is 200, covering 100 to 300.
    const engine::Vector2 pivot = leftwards ? engine::Vector2{1, 0.5f} : engine::Vector2{0, 0.5f};
    rect.SetPivot(pivot);
    rect.SetSizeDelta({leftwards ? start.x - end.x : end.x - start.x, rect.SizeDelta().y});
    rect.SetAnchoredPosition(start);
    line->pivot = pivot;
    return line;
}

// Starts all the fills together and skips lines that are already gone.
engine::Promise<void> AcademyTreeConnectionsDrawer::PlayFillAnimationForList(
    const std::vector<engine::Handle<AcademyTreeLine>>& lines)
{
    std::vector<engine::Promise<void>> fills;
    for (const auto& line : lines) {
        if (line) {
            fills.push_back(line->PlayFill());
        }
    }
    return engine::Promise<void>::All(fills);
}

engine::Promise<void> AcademyTreeConnectionsDrawer::PlayFillAnimation(const std::shared_ptr<UserAcademyDataNode>& node)
{
    AcademyTreeElement* element = ElementOf(node.get());
    if (element == nullptr) {
        // A node with no element on show has nothing to play, so the caller can go on at once.
        return engine::Promise<void>::Resolved();
    }
    EmptyLines(element->linesMid, true);
    EmptyLines(element->linesTop, true);
    EmptyLines(element->linesBot, false);
    // The element may be destroyed while the lines fill, so the later steps hold a handle and
    // check it again instead of keeping the pointer.
    engine::Handle<AcademyTreeElement> shown(element);
    return PlayFillAnimationForList(element->linesTop)
        .Then([shown] {
            return shown ? PlayFillAnimationForList(shown->linesMid) : engine::Promise<void>::Resolved();
        })
        .Then([shown] {
            AcademyTreeElement* done = shown.Get();
            if (done == nullptr || done->treeNode == nullptr || done->treeNode->NextItems.empty()) {
                return;
            }
            const UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
            // The arriving lines wait until every child is connected. A missing user academy, an
            // expired child or one without user data counts as not connected.
            const bool allConnected = academy != nullptr
                && std::all_of(done->treeNode->NextItems.begin(), done->treeNode->NextItems.end(),
                    [academy](const std::weak_ptr<AcademyTreeDataNode>& child) {
                        const std::shared_ptr<AcademyTreeDataNode> next = child.lock();
                        const std::shared_ptr<UserAcademyDataNode> user = next != nullptr ? academy->GetById(next->Id) : nullptr;
                        return user != nullptr && user->Connected();
                    });
            if (allConnected) {
                PlayFillAnimationForList(done->linesBot).Done();
            }
        });
}
