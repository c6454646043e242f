/*
 * Fills one half of a research page with a level text, an icon and a list of bonus rows. SetBonus
 * looks up the two levels of the step, HaveDelta drops the bonuses that do not change between
 * them, and AddRow lists the rest; the current half may then get made-up rows from
 * AddSpecialBonuses. Rows are given pointers to bonuses held by the static data or by
 * _madeBonuses, so neither may go away before the rows do. SetBonus adds to the rows already there
 * and clears none.
 */
#include "UI/Screens/Academy/AcademyUpgradePageElement.h"

#include "Static/AcademyTreeData/AcademyTreeDataBonus.h"
#include "Static/AcademyTreeData/AcademyTreeDataLevel.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "UI/Screens/Academy/AcademyBonusView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void AttachBonusView(engine::GameObject& root) { root.AddComponent<AcademyBonusView>(); }

// Gives null for a node without static data. The pointer is borrowed from that data and must not
// be deleted.
const AcademyTreeDataLevel* LevelOf(const UserAcademyDataNode& node, int level)
{
    return node.StaticData != nullptr ? node.StaticData->GetAcademyTreeDataLevel(level) : nullptr;
}

} // namespace

void AcademyUpgradePageElement::Awake()
{
    engine::GameObject& root = GetGameObject();
    levelText = WindowLayout::TextAt(root, "levelText");
    itemIcon = WindowLayout::ImageAt(root, "itemIcon");
    if (engine::GameObject* node = WindowLayout::Node(root, "entityRect")) {
        entityRect = &engine::RectTransform::Ensure(*node);
    }
    bonusContent = WindowLayout::Node(root, "bonusContent");
    bonusPf = WindowTemplates::Load("Windows/AcademyBonusView", AttachBonusView);
    noBonusText = WindowLayout::TextAt(root, "noBonusText");
}

void AcademyUpgradePageElement::SetIcon(const UserAcademyDataNode& userNode)
{
    userNode.LoadIcon(itemIcon.Get(), entityRect.Get()).Done();
}

void AcademyUpgradePageElement::SetLevelText(const std::string& text) { WindowLayout::SetText(levelText, text); }

bool AcademyUpgradePageElement::HaveDelta(const AcademyTreeDataBonus& bonus, bool current,
    const AcademyTreeDataLevel* curLevel, const AcademyTreeDataLevel* nextLevel)
{
    // Passes in both halves without a comparison, whatever the other level holds.
    if (bonus.Type == AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL) {
        return true;
    }
    // In the current half this type is never listed; in the next half it goes on to the comparison
    // below.
    if (bonus.Type == AcademyTreeDataBonus::TYPE_EXTRA_CORRAL && current) {
        return false;
    }
    // Each half is compared with the opposite one. A value of 10 on both sides is left out; 10
    // against 15 is listed, and so is a bonus whose type the other side lacks or one with no other
    // level to compare with.
    const AcademyTreeDataLevel* other = current ? nextLevel : curLevel;
    const AcademyTreeDataBonus* same = other != nullptr ? other->GetBonusByType(bonus.Type) : nullptr;
    return same == nullptr || same->Value() != bonus.Value();
}

void AcademyUpgradePageElement::SetBonus(const UserAcademyDataNode& userNode, int level, bool current)
{
    academyTreeDataLevel = LevelOf(userNode, level);
    const bool noBonus = academyTreeDataLevel == nullptr || academyTreeDataLevel->Bonuses.empty();
    // A level the catalogue gives no bonus (level 0) would leave its half blank beside the next one's.
    if (engine::Text* text = noBonusText.Get()) {
        text->SetText(Utils::Localize("academy_no_bonus"));
        // Set on each call, so the text is also hidden again when the half does have bonuses.
        text->GetGameObject().SetActive(noBonus && current);
    }
    if (noBonus) {
        // Leaving here also skips AddSpecialBonuses, so a half that shows the text gets no made-up
        // rows under it.
        return;
    }
    isCurrent = current;
    isNext = !current;
    // Both halves of a step arrive at the same pair: level 2 as current and level 3 as next each
    // give levels 2 and 3.
    curTreeDataLevel = LevelOf(userNode, current ? level : level - 1);
    nextTreeDataLevel = LevelOf(userNode, current ? level + 1 : level);
    for (const AcademyTreeDataBonus& bonus : academyTreeDataLevel->Bonuses) {
        if (bonus.NeedShow() && HaveDelta(bonus, isCurrent, curTreeDataLevel, nextTreeDataLevel)) {
            AddRow(bonus);
        }
    }
    // AddSpecialBonuses uses nextTreeDataLevel without a check, so this condition has to stay in
    // front of it.
    if (isCurrent && nextTreeDataLevel != nullptr) {
        AddSpecialBonuses(userNode);
    }
}

// Bonuses that start with the step show what there was before it: nothing.
void AcademyUpgradePageElement::AddSpecialBonuses(const UserAcademyDataNode& userNode)
{
    if (userNode.StaticData == nullptr) {
        return;
    }
    const AcademyTreeDataNode& node = *userNode.StaticData;
    for (int type : {AcademyTreeDataBonus::TYPE_EXP, AcademyTreeDataBonus::TYPE_TREE_HARVEST_LEVEL_BOOST,
             AcademyTreeDataBonus::TYPE_HARVEST_COUNT}) {
        if (nextTreeDataLevel->GetBonusByType(type) != nullptr && academyTreeDataLevel->GetBonusByType(type) == nullptr) {
            // The bonus goes into the deque before AddRow, because the row is given its address; a
            // local would be gone after this block, and a vector could move it while growing.
            AcademyTreeDataBonus& made = _madeBonuses.emplace_back(type, 0, node);
            if (type == AcademyTreeDataBonus::TYPE_TREE_HARVEST_LEVEL_BOOST) {
                made.applyDefaultValue();
            }
            AddRow(made);
        }
    }
    const AcademyTreeDataBonus* animals = nextTreeDataLevel->GetBonusByType(AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL);
    if (animals != nullptr && academyTreeDataLevel->GetBonusByType(AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL) == nullptr) {
        // The value shown before the step is derived from the one after it: 3 animals at the next
        // level give a row of 2 here. It is built as a local so that one NeedShow turns down is
        // never stored.
        AcademyTreeDataBonus made(AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL, animals->Value() - 1, node);
        made.setRewardItem(animals->RewardItem);
        if (made.NeedShow()) {
            AddRow(_madeBonuses.emplace_back(std::move(made)));
        }
    }
}

void AcademyUpgradePageElement::AddRow(const AcademyTreeDataBonus& bonus)
{
    if (!bonusPf || bonusContent == nullptr) {
        return;
    }
    // Counted before Instantiate adds the new child, so it equals the new row's index. With two
    // rows present and a height of 40, the third goes to y = -80.
    const std::size_t above = bonusContent->Children().size();
    engine::GameObject& row = bonusPf->Instantiate(bonusContent.Get());
    engine::RectTransform& rect = engine::RectTransform::Ensure(row);
    rect.SetAnchoredPosition({0, -static_cast<float>(above) * rect.SizeDelta().y});
    if (auto* view = row.GetComponent<AcademyBonusView>()) {
        view->Init(&bonus);
    }
}

std::vector<AcademyBonusView*> AcademyUpgradePageElement::Rows() const
{
    std::vector<AcademyBonusView*> rows;
    if (engine::GameObject* content = bonusContent.Get()) {
        for (engine::GameObject* child : content->Children()) {
            if (auto* view = child->GetComponent<AcademyBonusView>()) {
                rows.push_back(view);
            }
        }
    }
    return rows;
}
