#pragma once
// The railway screens' fields found by name in their templates: a widget is
// added on the named node, a label is the node's "text", an icon its "icon",
// an item cell's count its "count".

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
namespace engine {
class CompositeDisposable;
} // namespace engine
class AbstractWindow;
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class ButtonTextIconAd;
class ItemCountView;

class TrainLayout {
public:
    TrainLayout() = delete;

    // The first node of that name below `from`, inactive ones included.
    static engine::GameObject* Node(const engine::GameObject& from, std::string_view name);
    // The children of the named node, in order; none without it.
    static std::vector<engine::GameObject*> Children(const engine::GameObject& from, std::string_view name);
    static engine::Text* Text(const engine::GameObject& from, std::string_view name);
    static engine::Image* Image(const engine::GameObject& from, std::string_view name);
    // The named node's button, added when the template has none.
    static BasicButton* PlainButton(const engine::GameObject& from, std::string_view name);
    // The window's "closeButton" closes it; the subscription goes into `clicks`.
    static void WireClose(AbstractWindow& window, engine::CompositeDisposable& clicks);
    static ButtonText* TextButton(const engine::GameObject& from, std::string_view name);
    static ButtonTextIcon* TextIconButton(const engine::GameObject& from, std::string_view name);
    static ButtonTextIconAd* AdvertButton(const engine::GameObject& from, std::string_view name);
    // An item cell on `node` itself.
    static ItemCountView& Cell(engine::GameObject& node);
    static ItemCountView* Cell(const engine::GameObject& from, std::string_view name);
};
