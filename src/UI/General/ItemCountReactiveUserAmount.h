#pragma once
// An item's icon with the player's live amount of it on the home farm.

#include "UI/General/ItemCountView.h"

#include "engine/core/Disposable.h"

namespace engine {
class GameObject;
}

class ItemCountReactiveUserAmount : public ItemCountView {
public:
    IconPromise SetItem(std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath = std::nullopt) override;
    void SetCount(int c) override;

    // The object around the count, rebuilt with every count.
    engine::Handle<engine::GameObject> countHolder;

protected:
    void OnDestroy() override;

private:
    engine::Disposable reactiveSub;
};
