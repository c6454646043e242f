#pragma once
// Finds the fields of windows and their views by node name below their root
// (the window controller moves a layout under its own content node, so names
// are searched for at any depth), gives the buttons their label and icon, and
// wires page carousels with their arrows and counter.

#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class CompositeDisposable;
class GameObject;
class Image;
class PageScroller;
class ScrollRect;
class Text;
} // namespace engine
class AbstractWindow;
class BasicButton;
class ButtonText;
class ButtonTextIcon;

class WindowLayout {
public:
    // The root itself when it has the name; null when nothing has it.
    static engine::GameObject* Node(engine::GameObject& root, std::string_view name);
    static engine::Handle<engine::Text> TextAt(engine::GameObject& root, std::string_view name);
    static engine::Handle<engine::Image> ImageAt(engine::GameObject& root, std::string_view name);
    // The node's button, added with its child "text" as label; null without the node.
    static ButtonText* ButtonAt(engine::GameObject& root, std::string_view name);
    // As ButtonAt, with the child "icon" as icon.
    static ButtonTextIcon* IconButtonAt(engine::GameObject& root, std::string_view name);
    // The node's plain button (a page arrow), added when it has none; null without the node.
    static BasicButton* BasicButtonAt(engine::GameObject& root, std::string_view name);
    // A page carousel made on the node: a horizontal scroll rect over its child
    // "content"; null without the node or its content.
    static engine::PageScroller* CarouselAt(engine::GameObject& root, std::string_view name);
    // As CarouselAt, the pages drawn only inside the node's rectangle.
    static engine::PageScroller* ClippedCarouselAt(engine::GameObject& root, std::string_view name);

    // The arrows turn the carousel's pages; a settled page change calls
    // `showPages`, and a page setting off plays the navigation click.
    static void WirePages(engine::CompositeDisposable& subscriptions, const engine::Handle<engine::PageScroller>& carousel,
        BasicButton* left, BasicButton* right, std::function<void()> showPages);
    // The carousel's current page, shown as "2/8" with an arrow only towards a page there is.
    static int ShowPageCounter(const engine::Handle<engine::PageScroller>& carousel, const engine::Handle<engine::Text>& counter,
        BasicButton* left, BasicButton* right, int maxpage);

    // A sideways scroll made on the node `strip` over its child `content`, whose
    // children line up from the left `spacing` apart; null without either node.
    static engine::ScrollRect* StripAt(engine::GameObject& root, std::string_view strip, std::string_view content, float spacing);

    // A tap on the window's node of that name, when it has one, closes it:
    // its close button, or the shade around its panel for taps outside.
    static void AddCloser(AbstractWindow& window, std::string_view node = "btnClose");

    static void SetText(const engine::Handle<engine::Text>& field, std::string text);
    static void SetActive(engine::GameObject* node, bool active);
};
