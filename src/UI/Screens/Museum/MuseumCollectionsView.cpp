/*
 * Fills up to three collection items from a window into a shared list. Attach finds the items
 * once; each SetData call then shows those that have a collection and hides the rest.
 */
#include "UI/Screens/Museum/MuseumCollectionsView.h"

#include "UI/Screens/Museum/MuseumCollectionItem.h"

#include "engine/scene/GameObject.h"

#include <string>

void MuseumCollectionsView::Attach(engine::GameObject& root)
{
    auto& page = root.AddComponent<MuseumCollectionsView>();
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* node = root.Find("item" + std::to_string(i))) {
            // A missing node is skipped, so later items move up: without "item1", "item2" gets
            // index 1.
            page.museumCollectionItems.emplace_back(&MuseumCollectionItem::Attach(*node));
        }
    }
}

MuseumCollectionItem* MuseumCollectionsView::GetMuseumCollectionItemByIndex(int index) const
{
    return index >= 0 && index < MuseumCollectionItemCount() ? museumCollectionItems[static_cast<std::size_t>(index)].Get()
                                                             : nullptr;
}

void MuseumCollectionsView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked: the data must be a UserBookmarkCollectionsData or null.
    const auto* page = static_cast<const UserBookmarkCollectionsData*>(data.get());
    const std::size_t count = page != nullptr && page->UserBookmarkCollections ? page->UserBookmarkCollections->size() : 0;
    for (int i = 0; i < MuseumCollectionItemCount(); ++i) {
        MuseumCollectionItem* item = GetMuseumCollectionItemByIndex(i);
        if (item == nullptr) {
            continue;
        }
        // With a start of 3 and 5 collections, the items get 3, 4 and 5; the last is hidden.
        // Without data the index equals the count, which hides them all.
        const std::size_t index = page != nullptr ? static_cast<std::size_t>(page->CollectionsViewIndex + i) : count;
        item->GetGameObject().SetActive(index < count);
        if (index < count) {
            item->Init((*page->UserBookmarkCollections)[index], true).Done();
        }
    }
}
