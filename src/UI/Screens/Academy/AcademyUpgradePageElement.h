#pragma once
// One half of a research page: a level's number, the node's picture and the
// bonuses of that level that change across the step the page shows.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class AcademyBonusView;
class AcademyTreeDataBonus;
class AcademyTreeDataLevel;
class UserAcademyDataNode;

class AcademyUpgradePageElement : public engine::Component {
public:
    // Whether a bonus of the shown level is listed: it changes against the level it is compared with.
    static bool HaveDelta(const AcademyTreeDataBonus& bonus, bool isCurrent, const AcademyTreeDataLevel* curLevel,
        const AcademyTreeDataLevel* nextLevel);

    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::RectTransform> entityRect;
    engine::Handle<engine::GameObject> bonusContent;
    std::optional<engine::Template> bonusPf;
    // Said in place of the rows where the shown level has no bonus yet (before any research).
    engine::Handle<engine::Text> noBonusText;
    bool isCurrent = false;
    bool isNext = false;
    const AcademyTreeDataLevel* academyTreeDataLevel = nullptr;
    const AcademyTreeDataLevel* curTreeDataLevel = nullptr;
    const AcademyTreeDataLevel* nextTreeDataLevel = nullptr;

    void SetIcon(const UserAcademyDataNode& userNode);
    void SetBonus(const UserAcademyDataNode& userNode, int level, bool current);
    void SetLevelText(const std::string& text);
    // The rows listed, in order.
    std::vector<AcademyBonusView*> Rows() const;

protected:
    void Awake() override;

private:
    void AddRow(const AcademyTreeDataBonus& bonus);
    void AddSpecialBonuses(const UserAcademyDataNode& userNode);

    // Rows of bonuses made up here point into this list, so it never moves them.
    std::deque<AcademyTreeDataBonus> _madeBonuses;
};
