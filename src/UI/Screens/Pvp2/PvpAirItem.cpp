/*
 * Turns a layout node into a row by attaching the row component and, on its "airship" child, an
 * item counter wired to the child's icon, count and buttons. Count then reads the load straight
 * from that counter.
 */
#include "UI/Screens/Pvp2/PvpAirItem.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/General/ItemCountViewWithButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

PvpAirItem* PvpAirItem::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // Without this check a second call for the same node would add another row and another counter
    // with a count of its own.
    if (auto* made = node->GetComponent<PvpAirItem>()) {
        return made;
    }
    auto& row = node->AddComponent<PvpAirItem>();
    row.starcount = WindowLayout::TextAt(*node, "starcount");
    if (engine::GameObject* view = WindowLayout::Node(*node, "airship")) {
        auto& counter = view->AddComponent<ItemCountViewWithButton>();
        counter.icon = WindowLayout::ImageAt(*view, "icon");
        counter.count = WindowLayout::TextAt(*view, "count");
        counter.plus = WindowLayout::BasicButtonAt(*view, "plus");
        counter.minus = WindowLayout::BasicButtonAt(*view, "minus");
        // Long presses need a component on the button itself, so it is added just where the layout
        // has that button.
        if (counter.plus) {
            counter.UpPressButton = &counter.plus->GetGameObject().AddComponent<LongPressButton>();
        }
        if (counter.minus) {
            counter.DownPressButton = &counter.minus->GetGameObject().AddComponent<LongPressButton>();
        }
        row.airship = &counter;
    }
    return &row;
}

// A row without an "airship" child has no counter and counts as 0.
int PvpAirItem::Count() const { return airship ? airship->Count() : 0; }
