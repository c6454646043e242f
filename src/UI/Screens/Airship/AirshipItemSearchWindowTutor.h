#pragma once
// Tells where to get an airship order's item, beside a copy of the airship
// window's progress bar: a waiting element for a second, then the item's
// picture and its help text. It closes like any window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class Item;

class AirshipItemSearchWindowTutor : public AbstractWindow {
public:
    static constexpr float CONTENT_DELAY = 1.0f;

    // Over the open windows; a refusal is logged.
    static void Of(const std::shared_ptr<Item>& item, engine::RectTransform* progressBar);
    // "airship_<model id>_<suffix>" when the texts have it, else "airship_<suffix>"; the suffix
    // is "help_hint_2" for the item of the player's airship threshold reward, else "help_hint".
    static std::string DescriptionKey(const Item& item);

    void Init(const std::shared_ptr<Item>& item, engine::RectTransform* progressBar);

    engine::Handle<engine::RectTransform> barContainer;
    engine::Handle<engine::GameObject> locker;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::RectTransform> infoPanel;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> description;

    static constexpr engine::Vector3 InfoOffset{427.4f, 53.4f, 0};

protected:
    void OnAwake() override;

private:
    void ShowContent(const Item& item, engine::RectTransform* progressBar);
};
