/*
 * Builds one row of the locker screen and wires its purchase, its search and its hint. Attach()
 * collects the row's nodes while the screen wakes; Init() then fills the row with a needed item
 * and picks what goes with it. An item that can be produced or brought by train gets a hint, while
 * another gets a search tap on its icon that follows IsDone. The listener for that lives in _done
 * and ends with the row.
 */
#include "UI/Screens/Story/LockerItemTask.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "UI/Screens/Story/StoryItemCountNeed.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <vector>

LockerItemTask& LockerItemTask::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<LockerItemTask>();
    row.Bind(root, "findButton");
    // A short count reads red beside a met one, so "0/1" and "12/2" are told apart at a glance.
    if (ItemCountNeedView* count = row.needCount.Get()) {
        count->UseLayoutLooks();
    }
    if (engine::GameObject* count = WindowLayout::Node(root, "needCount")) {
        if (count->Find("icon") != nullptr) {
            row.iconButton = WindowLayout::BasicButtonAt(*count, "icon");
        }
    }
    row.hintPos = WindowLayout::Node(root, "hintPos");
    return row;
}

void LockerItemTask::Init(LockerScreen& screen, const ItemCount& itemCount)
{
    // The purchase copies the area id and the need, so a later tap reads nothing from the screen.
    const int areaId = screen.AreaId();
    std::function<void()> buy = [itemCount, areaId] {
        UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
        // The lack is worked out at the tap, not at Init(), so items gained in between are not
        // bought again.
        const std::vector<ItemCount> lack = items != nullptr ? items->GetNeedItems({itemCount}, false) : std::vector<ItemCount>{};
        if (!lack.empty() && lack.front().Count > 0) {
            items->BuyItems(std::vector<ItemCount>{lack.front()}, areaId, -1, nullptr, nullptr);
        }
    };
    RepairWindowElement::Init(itemCount, buy);
    // The locker asks for its second tap within the shorter one-second window.
    if (ButtonTextIcon* button = buyFastButton.Get(); button != nullptr && button->Button() != nullptr) {
        button->ResetDoubleClick();
        Utils::SetOnDoubleClick(*button->Button(), std::move(buy), Utils::Localize("second_tap_to_continue"));
    }
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (BasicButton* find = HelpButton()) {
        StoryItemCountNeed::SetupSearch(*find, item, CLOSE_SCREENS_TAG);
    }
    if (item == nullptr) {
        return;
    }
    // Such an item stops here: it gets the hint, and its icon is not tied to IsDone.
    if (StoryItemCountNeed::CanProduceOrGetByTrain(*item)) {
        if (engine::GameObject* anchor = hintPos.Get()) {
            StoryItemCountNeed::SetupWhereCanGetHint(*anchor, item);
        }
        return;
    }
    BasicButton* icon = iconButton.Get();
    if (icon == nullptr) {
        return;
    }
    _done.Dispose();
    engine::Handle<BasicButton> handle(icon);
    // The handle is checked on each change, since the button may be gone by then; the shared
    // pointer keeps the item alive for the search.
    _done = IsDone.Subscribe([handle, item](bool done) {
        if (BasicButton* button = handle.Get()) {
            // A met need leaves the icon without its tap.
            done ? button->onClick().Clear() : StoryItemCountNeed::SetupSearch(*button, item, CLOSE_SCREENS_TAG);
        }
    });
}

void LockerItemTask::OnDestroy()
{
    _done.Dispose();
    RepairWindowElement::OnDestroy();
}
