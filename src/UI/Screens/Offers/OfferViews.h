#pragma once
// The small steps the offer windows take on the nodes of their templates:
// a named rectangle, a text written when the node exists, and a line of
// cells (rows, packs, item cells) centred in a container, each cell keeping
// its own size.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Disposable;
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class AbstractWindow;
class Item;
class UserOffer;

class OfferViews {
public:
    OfferViews() = delete;

    // The rectangle of the first node of that name below `root`; null without one.
    static engine::RectTransform* Rect(const engine::GameObject& root, std::string_view name);
    static void SetText(engine::Text* text, const std::string& value);
    static void Line(engine::GameObject& container, bool vertical, float spacing);
    // Shows or hides the component's node when there is one.
    static void SetActive(const engine::Component* component, bool active);
    // An item cell (its "icon" and "count") on a template copy's root.
    static void AttachItemCell(engine::GameObject& root);
    // The item's description bubble on pointer enter or press, at the view's
    // place, hanging below it (or standing above it) by half its height.
    static void ItemDescriptionHint(engine::GameObject& view, std::shared_ptr<Item> item, bool below);
    // One second of an offer window's countdown: writes the time left and,
    // once it has run out, stops `timer` and closes the window if still open.
    static void TickTimeLeft(AbstractWindow& window, const UserOffer& offer, engine::Text* timerText, engine::Disposable& timer);
};
