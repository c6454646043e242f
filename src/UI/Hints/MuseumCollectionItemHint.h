#pragma once
// A museum collection of the player: its name, its description and how many
// of its parts are found.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserCollection;

namespace engine {
class Text;
} // namespace engine

class MuseumCollectionItemHint : public HintGeneric<std::shared_ptr<UserCollection>> {
public:
    engine::Handle<engine::Text> collectionName;
    engine::Handle<engine::Text> collectionDesc;
    engine::Handle<engine::Text> progressCount;

    void SetData(std::shared_ptr<UserCollection> data) override;
};
