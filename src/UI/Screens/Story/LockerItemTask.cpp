#include "UI/Screens/Story/LockerItemTask.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "UI/Screens/Story/StoryItemCountNeed.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <vector>

LockerItemTask& LockerItemTask::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<LockerItemTask>();
    row.Bind(root, "findButton");
    return row;
}

void LockerItemTask::Init(LockerScreen& screen, const ItemCount& itemCount)
{
    const int areaId = screen.AreaId();
    RepairWindowElement::Init(itemCount, [itemCount, areaId] {
        UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        const std::vector<ItemCount> lack = items != nullptr ? items->GetNeedItems({itemCount}, false) : std::vector<ItemCount>{};
        if (!lack.empty() && lack.front().Count > 0) {
            items->BuyItems(std::vector<ItemCount>{lack.front()}, areaId, -1, nullptr, nullptr);
        }
    });
    if (BasicButton* find = HelpButton()) {
        StoryItemCountNeed::SetupSearch(*find, itemCount.GetItem(), CLOSE_SCREENS_TAG);
    }
}
