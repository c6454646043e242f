/*
 * Fills the two halves of one research page. Init binds the halves itself if Awake has not run
 * yet, then chooses between showing a step from index to index + 1 and showing a single level with
 * nothing after it.
 */
#include "UI/Screens/Academy/AcademyUpgradeSrollPage.h"

#include "UI/Screens/Academy/AcademyUpgradePageElement.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <string>

namespace {

// Adds the component when the layout node lacks it. Null means the node itself is missing, in
// which case Init leaves the page unfilled.
AcademyUpgradePageElement* HalfAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* half = node->GetComponent<AcademyUpgradePageElement>();
    return half != nullptr ? half : &node->AddComponent<AcademyUpgradePageElement>();
}

} // namespace

void AcademyUpgradeSrollPage::Awake() { Bind(); }

void AcademyUpgradeSrollPage::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    leftElement = HalfAt(GetGameObject(), "leftElement");
    rightElement = HalfAt(GetGameObject(), "rightElement");
}

void AcademyUpgradeSrollPage::Init(std::shared_ptr<UserAcademyDataNode> node, int pageIndex, bool maxLevelPage)
{
    Bind();
    userNode = std::move(node);
    index = pageIndex;
    AcademyUpgradePageElement* left = leftElement.Get();
    AcademyUpgradePageElement* right = rightElement.Get();
    if (userNode == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    left->SetLevelText(Utils::Localize("level_count", {std::to_string(index)}));
    left->SetIcon(*userNode);
    // With no further step the left half keeps to the level and icon while the right lists that
    // level's bonuses as current. IsMax is tested as well because a finished node's page is set up
    // with maxLevelPage false.
    if (userNode->IsMax() || maxLevelPage) {
        right->SetBonus(*userNode, index, true);
        return;
    }
    right->SetLevelText(Utils::Localize("level_count", {std::to_string(index + 1)}));
    right->SetIcon(*userNode);
    left->SetBonus(*userNode, index, true);
    right->SetBonus(*userNode, index + 1, false);
}
