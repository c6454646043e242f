#include "UI/Screens/Party/PartyMiniGameLayout.h"

#include "UI/General/ItemCountReactiveUserAmount.h"

void PartyMiniGameLayout::AttachCounter(engine::GameObject& root)
{
    auto& counter = root.AddComponent<ItemCountReactiveUserAmount>();
    counter.icon = WindowLayout::ImageAt(root, "icon");
    counter.count = WindowLayout::TextAt(root, "count");
}
