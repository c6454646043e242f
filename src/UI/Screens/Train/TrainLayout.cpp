/*
 * Looks up template nodes by name and hands back the widgets on them, adding and wiring a widget
 * where the node has none. The lookups go through Node or a direct component search, and a missing
 * node mostly comes out as null or an empty list, so callers test the result. The returned
 * pointers are not owned by the caller.
 */
#include "UI/Screens/Train/TrainLayout.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/ButtonTextIconAd.h"
#include "UI/General/ItemCountView.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "Utils/Utils.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Finds or creates a labelled button. One already on the node is returned with its own wiring
// untouched; only a newly added one gets its text and icon looked up.
template <typename T>
T* TrainLabelled(const engine::GameObject& from, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(from, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* widget = node->GetComponent<T>();
    if (widget == nullptr) {
        widget = &node->AddComponent<T>();
        widget->text = Utils::GetChildComponentByName<engine::Text>(*node, "text");
        // Decided at compile time: ButtonTextIcon and types derived from it get an icon, while for
        // ButtonText the line is not compiled at all.
        if constexpr (std::is_base_of_v<ButtonTextIcon, T>) {
            widget->icon = Utils::GetChildComponentByName<engine::Image>(*node, "icon");
        }
    }
    return widget;
}

} // namespace

engine::GameObject* TrainLayout::Node(const engine::GameObject& from, std::string_view name)
{
    // The search is for a RectTransform, so a node of that name without one is not found.
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(from, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

std::vector<engine::GameObject*> TrainLayout::Children(const engine::GameObject& from, std::string_view name)
{
    engine::GameObject* node = Node(from, name);
    return node != nullptr ? node->Children() : std::vector<engine::GameObject*>{};
}

engine::Text* TrainLayout::Text(const engine::GameObject& from, std::string_view name)
{
    return Utils::GetChildComponentByName<engine::Text>(from, name);
}

engine::Image* TrainLayout::Image(const engine::GameObject& from, std::string_view name)
{
    return Utils::GetChildComponentByName<engine::Image>(from, name);
}

ButtonText* TrainLayout::TextButton(const engine::GameObject& from, std::string_view name)
{
    return TrainLabelled<ButtonText>(from, name);
}

ButtonTextIcon* TrainLayout::TextIconButton(const engine::GameObject& from, std::string_view name)
{
    return TrainLabelled<ButtonTextIcon>(from, name);
}

ButtonTextIconAd* TrainLayout::AdvertButton(const engine::GameObject& from, std::string_view name)
{
    auto* button = TrainLabelled<ButtonTextIconAd>(from, name);
    if (button != nullptr) {
        // These are searched below the button, not below `from`, so the same names under
        // neighbouring buttons are not picked up. They are set on each call, even when the button
        // already existed.
        button->RegularBack = Image(button->GetGameObject(), "RegularBack");
        button->AdBack = Image(button->GetGameObject(), "AdBack");
        button->AdIcon = Image(button->GetGameObject(), "AdIcon");
    }
    return button;
}

ItemCountView& TrainLayout::Cell(engine::GameObject& node)
{
    // A view already on the node is returned as it is, so asking twice does not add a second one.
    if (auto* view = node.GetComponent<ItemCountView>()) {
        return *view;
    }
    auto& view = node.AddComponent<ItemCountView>();
    view.icon = Image(node, "icon");
    view.count = Text(node, "count");
    return view;
}

ItemCountView* TrainLayout::Cell(const engine::GameObject& from, std::string_view name)
{
    engine::GameObject* node = Node(from, name);
    return node != nullptr ? &Cell(*node) : nullptr;
}

BasicButton* TrainLayout::PlainButton(const engine::GameObject& from, std::string_view name)
{
    return Util::GetOrAddComponent<BasicButton>(Node(from, name));
}

void TrainLayout::WireClose(AbstractWindow& window, engine::CompositeDisposable& clicks)
{
    if (BasicButton* close = PlainButton(window.GetGameObject(), "closeButton")) {
        // The callback keeps a plain reference to the window, so `clicks` must not outlive it;
        // TrainInfoScreen keeps its `clicks` as a member.
        clicks.Add(close->onClick().Subscribe([&window](engine::Unit) { window.Close(); }));
    }
}
