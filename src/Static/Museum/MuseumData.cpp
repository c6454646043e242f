/*
 * Holds the two museum catalogues and keeps the attraction mark on the collection boxes in step
 * with them. Both setters end in CheckUpdate, which marks nothing until both catalogues are there.
 */
#include "Static/Museum/MuseumData.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <utility>

void MuseumData::SetCollectionBookmarks(std::shared_ptr<::CollectionBookmarks> value)
{
    _collectionBookmarks = std::move(value);
    CheckUpdate();
}

void MuseumData::SetCollections(std::shared_ptr<::Collections> value)
{
    _collections = std::move(value);
    CheckUpdate();
}

void MuseumData::ChangeCollectionBookmarks(std::shared_ptr<CatalogueReader::RecordMap<CollectionBookmark>> map)
{
    SetCollectionBookmarks(std::make_shared<::CollectionBookmarks>(std::move(map)));
}

void MuseumData::ChangeCollections(std::shared_ptr<CatalogueReader::RecordMap<Collection>> map)
{
    // The old collections must be unmarked while they are still held, as SetCollections replaces
    // them.
    if (_collections) {
        MarkAttractionBoxes(*_collections, false);
    }
    SetCollections(std::make_shared<::Collections>(std::move(map)));
    // CheckUpdate waits for the groups; the new boxes are marked without them.
    MarkAttractionBoxes(*_collections, true);
}

void MuseumData::CheckUpdate()
{
    if (_collectionBookmarks && _collections) {
        MarkAttractionBoxes(*_collections, true);
    }
}

// Finding the attractions needs the drops as well as the items. Boxes of other collections are
// left untouched, and marking twice only writes the same value again.
void MuseumData::MarkAttractionBoxes(const ::Collections& collections, bool mark)
{
    const auto* items = Game::Static ? Game::Static->Items.get() : nullptr;
    if (items == nullptr) {
        return;
    }
    for (const auto& [id, collection] : *collections.All) {
        if (!collection || !collection->AttractionUnlockItem()) {
            continue;
        }
        if (auto box = items->GetCollBoxForCollection(collection->Id)) {
            box->IsZooAttractionCollection = mark;
        }
    }
}
