#pragma once
// One cell of the storage list: an item with the player's count, following
// the count as it changes, or an empty cell.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class Item;

class StorageSlotView : public ScrollItemViewContent {
public:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> count;
    engine::GameObject* _expExchangeImage = nullptr;
    std::shared_ptr<Item> ItemShown;

    // An Item, or null for an empty cell, which keeps the template's look.
    void SetData(const std::shared_ptr<void>& data) override;
    // The player's home-area amount, items still flying not included.
    int Count() const;
    // A tap on the cell shows the item's hint: its sources, or its sale for experience.
    void LoadHint(const std::shared_ptr<Item>& item);

private:
    void DrawCount();
    void SetBadge(bool shown);

    engine::CompositeDisposable _countSubscription;
};
