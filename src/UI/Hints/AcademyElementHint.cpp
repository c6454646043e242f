/*
 * Fills the hint of one academy element from the player's progress. SetData picks one of two
 * layouts by comparing the player's level with the level the element needs, and only the unlocked
 * layout reaches BuildRows, which clones the row template for each non-null parent. The base class
 * receives the data after the views are filled, and the hint is then made opaque and laid out
 * again.
 */
#include "UI/Hints/AcademyElementHint.h"

#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "UI/Hints/HintViews.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

void AcademyElementHint::SetData(std::shared_ptr<UserAcademyDataNode> data)
{
    if (!data) {
        return;
    }
    HintViews::SetText(title.Get(), data->Name());
    const int needLevel = data->NeedLevel();
    // The comparison is strict: with a needed level of 12, a player at 11 sees the level text and
    // a player at 12 gets the parent rows.
    if (HintViews::PlayerLevel() < needLevel) {
        HintViews::SetText(level.Get(), Utils::Localize("need_level_desc", {std::to_string(needLevel)}));
        HintViews::Show(description.Get(), false);
    } else {
        HintViews::SetText(level.Get(), Utils::Localize("academy_need_level"));
        HintViews::SetShownText(description.Get(), Utils::Localize("academy_hint_desc"));
        BuildRows(*data);
    }
    // The pointer is moved away here, so everything that reads data has to run before this line.
    HintGeneric::SetData(std::move(data));
    Group().SetAlpha(1.0f);
    HintViews::Rebuild(*this);
}

void AcademyElementHint::BuildRows(const UserAcademyDataNode& node)
{
    if (!rows) {
        return;
    }
    for (engine::GameObject* old : rows->Children()) {
        engine::Object::DestroyImmediate(old);
    }
    if (!row) {
        return;
    }
    for (const UserAcademyDataNode* parent : node.ParentItems) {
        if (parent == nullptr) {
            continue;
        }
        engine::GameObject& copy = row->Instantiate(rows.Get());
        copy.SetActive(true);
        if (engine::GameObject* picture = copy.Find("picture")) {
            parent->LoadIcon(picture->GetComponent<engine::Image>(), picture->GetComponent<engine::RectTransform>()).Done();
        }
        // Without static data the needed level falls back to 0, so a parent at level 2 is shown
        // with the arguments 2 and 0.
        const int needed = node.StaticData ? node.StaticData->GetNeedUpgradeLevelForParentItemId(parent->Id) : 0;
        if (engine::GameObject* text = copy.Find("text")) {
            HintViews::SetText(text->GetComponent<engine::Text>(),
                Utils::Localize("level_count_from", {std::to_string(parent->CurrentUpgradeLevel), std::to_string(needed)}));
        }
    }
}
