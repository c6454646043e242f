#pragma once
// The small steps the hint classes share when they fill their views: showing
// and hiding parts, texts that hide when empty, the maximum width of a text,
// what an item is needed for, item counters made from a template, the layout
// rebuild and the background flip of the item bubbles.

#include "Static/Items/ItemCount.h"
#include "UI/General/ItemCountView.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

class HintBase;
class Item;

namespace engine {
class Component;
class GameObject;
class Template;
class Text;
} // namespace engine

class HintViews {
public:
    HintViews() = delete;

    using Counters = std::vector<engine::Handle<ItemCountView>>;

    static void Show(engine::GameObject* node, bool shown);
    static void Show(engine::Component* view, bool shown);
    static void SetText(engine::Text* text, const std::string& value);
    // Shown with the value only when it is not empty.
    static void SetShownText(engine::Text* text, const std::string& value);
    // Header and description each shown only when not empty; only the
    // description's width is capped.
    static void SetHeaderAndDescription(engine::Text* header, engine::Text* description, const std::string& headerText,
        const std::string& descHint, float maxWidth);
    // The cap of the text's width, added to the text when it has none.
    static void SetMaxWidth(engine::Text* text, float maxWidth);
    // The player's level; 0 without a player.
    static int PlayerLevel();
    // What the item is needed for; a farmer-pass ticket tells the pass orders
    // the player has.
    static std::string NeedForText(const Item& item);
    // One counter per entry, each a copy of the template under the parent.
    static Counters MakeCounters(const engine::Template& counter, engine::GameObject& parent,
        const std::vector<ItemCount>& entries, ItemCountStyle style = ItemCountStyle::COMMON);
    static void RemoveCounters(Counters& counters);
    // A copy of the template beside the resource's counter: under the same
    // parent, at the same position and rotation; none without a parent.
    static ItemCountView* CopyBeside(const engine::Template& counter, const ItemCountView& original);
    // Destroys each node still there and forgets them all.
    static void RemoveNodes(std::vector<engine::Handle<engine::GameObject>>& nodes);
    // Fits the hint's rectangle to its new content at once.
    static void Rebuild(HintBase& hint);
    // One frame later, a bubble that hangs below its anchor turns its
    // background upside down, so its pointer faces the anchor above.
    static void FlipBackgroundLater(HintBase& hint, engine::GameObject* background);
};
