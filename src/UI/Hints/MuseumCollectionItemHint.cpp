/*
 * Fills the texts of a museum collection hint from the player's collection, then stores it in the
 * base and rebuilds the layout.
 */
#include "UI/Hints/MuseumCollectionItemHint.h"

#include "Static/Museum/Collection.h"
#include "UI/Hints/HintViews.h"
#include "User/Museum/UserCollection.h"

#include "engine/ui/Text.h"

void MuseumCollectionItemHint::SetData(std::shared_ptr<UserCollection> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    // Without static data the name and description keep their text, while the progress is still
    // updated.
    if (data->CollectionData) {
        HintViews::SetText(collectionName.Get(), data->CollectionData->Name());
        HintViews::SetText(collectionDesc.Get(), data->CollectionData->Desc());
    }
    HintViews::SetText(progressCount.Get(), data->ProgressCountText());
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
