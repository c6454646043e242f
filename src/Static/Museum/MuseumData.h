#pragma once
// The museum's catalogue (Game.Static.MuseumData): the collection groups and
// the collections. Installing either marks the collection boxes of the
// collections that unlock a zoo attraction, so the box shows as the
// attraction's.

#include "Static/CatalogueReader.h"
#include "Static/Museum/CollectionBookmarks.h"
#include "Static/Museum/Collections.h"

#include <memory>

class MuseumData {
public:
    const std::shared_ptr<::CollectionBookmarks>& CollectionBookmarks() const { return _collectionBookmarks; }
    void SetCollectionBookmarks(std::shared_ptr<::CollectionBookmarks> value);
    const std::shared_ptr<::Collections>& Collections() const { return _collections; }
    void SetCollections(std::shared_ptr<::Collections> value);

    // New groups from the map, not merged with the old ones.
    void ChangeCollectionBookmarks(std::shared_ptr<CatalogueReader::RecordMap<CollectionBookmark>> map);
    // New collections from the map, not merged with the old ones; the boxes of
    // the old attraction collections lose their mark, those of the new ones get it.
    void ChangeCollections(std::shared_ptr<CatalogueReader::RecordMap<Collection>> map);
    // Only once both are installed: marks the box of every attraction collection.
    void CheckUpdate();

private:
    static void MarkAttractionBoxes(const ::Collections& collections, bool mark);

    std::shared_ptr<::CollectionBookmarks> _collectionBookmarks;
    std::shared_ptr<::Collections> _collections;
};
