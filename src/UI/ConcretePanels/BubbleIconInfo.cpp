/*
 * Fills an icon bubble from the first output item of a map object: its name above, its count below
 * and its picture. Without such an item the texts stay as they were and the icon stays hidden.
 */
#include "UI/ConcretePanels/BubbleIconInfo.h"

#include "Map/MapObject.h"
#include "Static/Items/Item.h"
#include "UI/ConcretePanels/IStoryOutputItems.h"
#include "UI/IconPlacer.h"
#include "Game.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::GameObject& BubbleIconInfo::Init(::MapObject* obj)
{
    // The base binding hides the icon, so it must run before the picture load that shows it again.
    BubbleIcon::Init(obj);
    const auto* story = dynamic_cast<const IStoryOutputItems*>(obj);
    const std::vector<ItemCount> items = story != nullptr ? story->OutItems() : std::vector<ItemCount>{};
    const std::shared_ptr<Item> item = items.empty() ? nullptr : items.front().GetItem();
    if (item == nullptr) {
        return GetGameObject();
    }
    if (textTop) {
        textTop->SetText(item->Name());
    }
    if (textBot) {
        textBot->SetText(Game::Localize("left_short") + " " + std::to_string(items.front().Count));
    }
    if (icon) {
        engine::Handle<BubbleIconInfo> self(this);
        IconPlacer::LoadItemImage(icon.Get(), *item)
            .Done(
                [self](const std::optional<engine::Sprite>& sprite) {
                    // Without a picture, or after a failed load, the icon stays hidden while the
                    // texts still show.
                    if (BubbleIconInfo* bubble = self.Get(); bubble != nullptr && sprite) {
                        bubble->SetIconVisible(true);
                    }
                },
                [](const std::exception_ptr&) {});
    }
    return GetGameObject();
}
