#pragma once
// One node of the academy tree: its picture, name and research progress, its
// frame, the mark that it can be researched now and, while it is not yet
// reachable, the lock that opens its hint. It knows where its connecting lines
// meet it and which lines are its own.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class AcademyTreeDataNode;
class AcademyTreeLine;
class BasicButton;
class UserAcademyDataNode;

class AcademyTreeElement : public engine::Component {
public:
    static constexpr float GAP_X = 85;
    static constexpr float GAP_Y = 70;
    static constexpr float VertGap() { return GAP_Y; }

    // Where the lines meet an element whose top centre stands at `position`.
    struct LinePoints {
        engine::Vector2 top;
        engine::Vector2 center;
        engine::Vector2 bottom;
        engine::Vector2 halfDown;
    };
    // The top centre of an element of that size in grid cell (x, y); rows go down as y grows, row 1 at 0.
    static engine::Vector2 GridPosition(engine::Vector2 size, int x, int y);
    static LinePoints PointsAt(engine::Vector2 position, float height, float vertLineOffset);
    // The element's layout, each copy made from it carrying this component.
    static std::optional<engine::Template> LoadTemplate();

    float vertLineOffset = 20;
    float progBarAnimTime = 1;

    void Init(std::shared_ptr<UserAcademyDataNode> node);
    void UpdateElementVisual(bool withAnimation);
    // For tutorials: `node` drawn as UpdateElementVisual draws it, the progress animated; none changes nothing.
    void SetElementVisual(const std::shared_ptr<UserAcademyDataNode>& node);
    void SetPosition(int x, int y);
    void NodeBtnClick();

    const std::shared_ptr<UserAcademyDataNode>& UserNode() const { return userNode; }
    engine::Vector2 TopPoint() const { return topPoint; }
    engine::Vector2 CenterPoint() const { return centerPoint; }
    engine::Vector2 BotPoint() const { return botPoint; }
    engine::Vector2 HalfWayDownPoint() const { return halfDown; }

    std::shared_ptr<const AcademyTreeDataNode> treeNode;
    std::shared_ptr<UserAcademyDataNode> userNode;
    engine::Vector2 topPoint;
    engine::Vector2 centerPoint;
    engine::Vector2 botPoint;
    engine::Vector2 halfDown;
    bool topVerticalDrawed = false;
    bool botVerticalDrawed = false;
    std::vector<engine::Handle<AcademyTreeLine>> linesTop;
    std::vector<engine::Handle<AcademyTreeLine>> linesMid;
    std::vector<engine::Handle<AcademyTreeLine>> linesBot;

    // Set from the element's layout.
    engine::Handle<engine::RectTransform> entityIcon;
    engine::Handle<engine::GameObject> maxLevelPanel;
    engine::Handle<engine::GameObject> normalPanel;
    engine::Handle<engine::GameObject> itemIcon;
    engine::Handle<engine::GameObject> upgradeIcon;
    engine::Handle<engine::GameObject> hint;
    engine::Handle<engine::Image> itemIconName;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> itemNameText;
    engine::Handle<BasicButton> nodeBtn;
    engine::Handle<engine::Slider> progressBar;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void SetHint();
    void DrawProgress(bool connected, bool withAnimation);
    void DrawIconAndName(bool connected);
    void DrawFrame();

    engine::Tween _progressTween;
    bool _bound = false;
};
