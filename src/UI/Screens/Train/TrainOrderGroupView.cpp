/*
 * Binds one group of orders to a row of boxes and keeps the row's count and backs up to date.
 * Awake collects the boxes, Init hands each an order and a click that opens the screen's info
 * panel, and Update refreshes the row while the screen is not minimized. The boxes reach the
 * train's data back through this row's Screen, so it has to be set before they are initialised.
 */
#include "UI/Screens/Train/TrainOrderGroupView.h"

#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainOrderView.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void TrainOrderGroupView::Awake()
{
    const engine::GameObject& root = GetGameObject();
    for (engine::GameObject* child : TrainLayout::Children(root, "wagons")) {
        wagons.emplace_back(&child->AddComponent<TrainOrderView>());
    }
    finishedCountText = TrainLayout::Text(root, "finishedCountText");
    backFinished = TrainLayout::Node(root, "backFinished");
    backNotFinished = TrainLayout::Node(root, "backNotFinished");
}

void TrainOrderGroupView::Init(std::shared_ptr<UserTrainGroup> group, TrainOrdersScreen* screen, int row)
{
    Group = std::move(group);
    Screen = screen;
    Refresh();
    if (Group == nullptr || Group->Orders.empty()) {
        // A null order puts a box in its hidden state.
        for (const auto& box : wagons) {
            if (box) {
                box->Init(nullptr, nullptr, this);
            }
        }
        if (finishedCountText) {
            finishedCountText->GetGameObject().SetActive(false);
        }
        return;
    }
    const UserTrainOrders* train = Screen != nullptr ? Screen->Orders : nullptr;
    const int wagonsCount = train != nullptr ? static_cast<int>(train->Groups.size()) : 0;
    // Integer division: with 5 groups the middle is 2, so row 3 gives true and row 2 gives false.
    const bool showAtTop = wagonsCount / 2 < row;
    auto order = Group->Orders.begin();
    for (const auto& box : wagons) {
        // An empty handle is skipped without using up an order, so the next live box takes it.
        if (!box) {
            continue;
        }
        // Boxes left over once the orders run out get null and stay hidden: with 3 orders and 4
        // boxes, the fourth has none.
        std::shared_ptr<UserTrainOrder> boxOrder;
        if (order != Group->Orders.end()) {
            boxOrder = order->second;
            ++order;
        }
        // The click holds a handle, so it does nothing if the box is gone by then.
        engine::Handle<TrainOrderView> view = box;
        box->Init(std::move(boxOrder), [this, view, showAtTop] {
            if (Screen != nullptr && view) {
                Screen->ShowInfo(view.Get(), showAtTop);
            }
        }, this);
    }
}

bool TrainOrderGroupView::IsActive() const
{
    return Group != nullptr && Screen != nullptr && Screen->Orders != nullptr && Screen->Orders->TimeLeftToStart() < 1;
}

void TrainOrderGroupView::Update()
{
    if (Group != nullptr && Screen != nullptr && !Screen->IsMinimized()) {
        Refresh();
    }
}

void TrainOrderGroupView::Refresh()
{
    const bool active = IsActive();
    if (finishedCountText) {
        finishedCountText->GetGameObject().SetActive(active);
    }
    // While the train is at the station one of the two backs shows, by completion; otherwise both
    // are off.
    const bool completed = Group != nullptr && Group->IsCompleted();
    if (backFinished) {
        backFinished->SetActive(active && completed);
    }
    if (backNotFinished) {
        backNotFinished->SetActive(active && !completed);
    }
    if (Group != nullptr && finishedCountText) {
        finishedCountText->SetText(std::to_string(Group->CompletedCount()) + "/" + std::to_string(Group->Count()));
    }
    // The row drives its boxes because a hidden box has switched its own object off and relies on
    // this call to come back.
    for (const auto& box : wagons) {
        if (box) {
            box->Refresh();
        }
    }
}
