/*
 * Finds a group's collections by going through the whole museum catalogue on each call and
 * comparing Group with this Id. Nothing is cached, so the result follows whichever collections are
 * installed at the time.
 */
#include "Static/Museum/CollectionBookmark.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Museum/Collections.h"
#include "Static/Museum/MuseumData.h"
#include "Static/StaticData.h"

std::vector<std::shared_ptr<Collection>> CollectionBookmark::RelatedCollections() const
{
    std::vector<std::shared_ptr<Collection>> related;
    const auto* museum = Game::Static ? Game::Static->MuseumData.get() : nullptr;
    // Before the museum or its collections are installed, the list is simply empty.
    if (museum == nullptr || !museum->Collections()) {
        return related;
    }
    for (const auto& [id, collection] : *museum->Collections()->All) {
        if (collection && collection->Group == Id) {
            related.push_back(collection);
        }
    }
    return related;
}

template <>
struct engine::json::Mapping<CollectionBookmark> {
    static constexpr auto Fields = Mapping<StaticCollectionItemCode>::Fields;
};

template struct engine::json::RecordCodec<CollectionBookmark>;
