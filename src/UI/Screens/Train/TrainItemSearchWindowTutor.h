#pragma once
// Tells where to get a train order's item: a waiting element for a second,
// then the item's picture and its help text. It closes like any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class Item;

class TrainItemSearchWindowTutor : public AbstractWindow {
public:
    static constexpr float CONTENT_DELAY = 1.0f;

    // Over the open windows; a refusal is logged.
    static void Of(const std::shared_ptr<Item>& item);
    // "train_search_item_<model id>" for an item among the train orders' rewards, else
    // "train_search_item_next_<model id>".
    static std::string DescriptionKey(const Item& item);

    void Init(const std::shared_ptr<Item>& item);

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::GameObject> locker;
    engine::Handle<engine::GameObject> content;

protected:
    void OnAwake() override;

private:
    void ShowContent(const Item& item);
};
