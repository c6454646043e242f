#pragma once
// One page of a museum bookmark: three collections from the page's start in
// the bookmark's sorted list.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class MuseumCollectionItem;
class UserCollection;

class MuseumCollectionsView : public ScrollItemViewContent {
public:
    // One page's data; the pages of a bookmark share one list.
    struct UserBookmarkCollectionsData {
        std::shared_ptr<const std::vector<std::shared_ptr<UserCollection>>> UserBookmarkCollections;
        int CollectionsViewIndex = 0;
    };

    // The page on `root`, with its items "item0", "item1" and "item2".
    static void Attach(engine::GameObject& root);

    void SetData(const std::shared_ptr<void>& data) override;

    const std::vector<engine::Handle<MuseumCollectionItem>>& MuseumCollectionItems() const { return museumCollectionItems; }
    int MuseumCollectionItemCount() const { return static_cast<int>(museumCollectionItems.size()); }
    MuseumCollectionItem* GetMuseumCollectionItemByIndex(int index) const;

private:
    std::vector<engine::Handle<MuseumCollectionItem>> museumCollectionItems;
};
