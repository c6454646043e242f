/*
 * Builds the slot group on a node, making an item cell of each child under Items and keeping
 * handles to the cells.
 */
#include "UI/Screens/Offers/Items3Group.h"

#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/GameObject.h"

Items3Group& Items3Group::On(engine::GameObject& node)
{
    // An existing group is returned as it is, so the slots aren't added a second time.
    if (auto* existing = node.GetComponent<Items3Group>()) {
        return *existing;
    }
    auto& group = node.AddComponent<Items3Group>();
    for (engine::GameObject* slot : TrainLayout::Children(node, "Items")) {
        group.Items.emplace_back(&TrainLayout::Cell(*slot));
    }
    if (engine::GameObject* wheel = TrainLayout::Node(node, "WheelAnimation")) {
        group.WheelAnimation = wheel->GetComponent<SpineAnimationController>();
    }
    return group;
}
