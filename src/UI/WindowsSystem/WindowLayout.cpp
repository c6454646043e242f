/*
 * Turns a window's node tree into usable controls: every lookup by name goes through Node, and the
 * node found is then read for a component or given the ones it lacks. Missing nodes come back as
 * null or an empty handle, and the wiring and display methods accept both, so a layout may leave
 * out optional parts. Carousels are built first, then wired to their arrows with WirePages, while
 * ShowPageCounter redraws the counter and arrows for the page reached. Nothing is kept here
 * between calls; subscriptions belong to the caller's CompositeDisposable.
 */
#include "UI/WindowsSystem/WindowLayout.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

template <class T>
engine::Handle<T> WindowLayoutComponent(engine::GameObject* node)
{
    return node != nullptr ? engine::Handle<T>(node->GetComponent<T>()) : engine::Handle<T>();
}

// Reuses a button already on the node, but looks its label up again either way, so a label set
// earlier is replaced by what the child "text" holds now.
template <class T>
T* WindowLayoutButton(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    T* button = node->GetComponent<T>();
    if (button == nullptr) {
        button = &node->AddComponent<T>();
    }
    button->text = WindowLayoutComponent<engine::Text>(node->Find("text"));
    return button;
}

} // namespace

engine::GameObject* WindowLayout::Node(engine::GameObject& root, std::string_view name)
{
    return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
}

engine::Handle<engine::Text> WindowLayout::TextAt(engine::GameObject& root, std::string_view name)
{
    return WindowLayoutComponent<engine::Text>(Node(root, name));
}

engine::Handle<engine::Image> WindowLayout::ImageAt(engine::GameObject& root, std::string_view name)
{
    return WindowLayoutComponent<engine::Image>(Node(root, name));
}

ButtonText* WindowLayout::ButtonAt(engine::GameObject& root, std::string_view name)
{
    return WindowLayoutButton<ButtonText>(Node(root, name));
}

ButtonTextIcon* WindowLayout::IconButtonAt(engine::GameObject& root, std::string_view name)
{
    ButtonTextIcon* button = WindowLayoutButton<ButtonTextIcon>(Node(root, name));
    if (button != nullptr) {
        // The icon is searched for from the button's own node, so other buttons can have a child
        // of the same name.
        button->icon = WindowLayoutComponent<engine::Image>(button->GetGameObject().Find("icon"));
    }
    return button;
}

BasicButton* WindowLayout::BasicButtonAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetComponent<BasicButton>();
    return button != nullptr ? button : &node->AddComponent<BasicButton>();
}

// Both components are added without looking for existing ones, so call this once per node. The
// content is checked first, so a failed call leaves the node unchanged.
engine::PageScroller* WindowLayout::CarouselAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = Node(root, name);
    engine::GameObject* content = node != nullptr ? node->Find("content") : nullptr;
    if (content == nullptr) {
        return nullptr;
    }
    auto& scroll = node->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Ensure(*content));
    scroll.SetVertical(false);
    return &node->AddComponent<engine::PageScroller>();
}

engine::PageScroller* WindowLayout::ClippedCarouselAt(engine::GameObject& root, std::string_view name)
{
    engine::PageScroller* pages = CarouselAt(root, name);
    // A mask the template already carries is kept, not doubled.
    if (pages != nullptr && pages->GetGameObject().GetComponent<engine::RectMask2D>() == nullptr) {
        pages->GetGameObject().AddComponent<engine::RectMask2D>();
    }
    return pages;
}

// Does not call showPages itself, so the caller draws the first page. Without a live carousel its
// page events stay unwired, though the arrows are still subscribed.
void WindowLayout::WirePages(engine::CompositeDisposable& subscriptions,
    const engine::Handle<engine::PageScroller>& carousel, BasicButton* left, BasicButton* right, std::function<void()> showPages)
{
    if (engine::PageScroller* pages = carousel.Get()) {
        subscriptions.Add(pages->OnPageChanged().Subscribe([showPages = std::move(showPages)](const int&) { showPages(); }));
        subscriptions.Add(pages->OnPageChanging().Subscribe([](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
        }));
    }
    for (auto [arrow, step] : {std::pair{left, -1}, std::pair{right, 1}}) {
        if (arrow == nullptr) {
            continue;
        }
        // Clearing first means wiring the same arrow again does not turn two pages per tap. It
        // also drops every other click subscriber, so add those after this call.
        arrow->onClick().Clear();
        // The handle is captured, not the pointer, and resolved at each tap: an arrow that
        // outlives its carousel then does nothing.
        subscriptions.Add(arrow->onClick().Subscribe([carousel, step](engine::Unit) {
            if (engine::PageScroller* pages = carousel.Get()) {
                step < 0 ? pages->PreviousPage() : pages->NextPage();
            }
        }));
    }
}

// Pages count from 0 but are shown from 1: with maxpage 8, page 0 shows "1/8" and only the right
// arrow, page 7 shows "8/8" and only the left. A carousel that is gone counts as page 0. The total
// comes from the caller, not from the carousel.
int WindowLayout::ShowPageCounter(const engine::Handle<engine::PageScroller>& carousel,
    const engine::Handle<engine::Text>& counter, BasicButton* left, BasicButton* right, int maxpage)
{
    const int current = carousel.IsAlive() ? carousel->CurrentPage() : 0;
    SetText(counter, std::to_string(current + 1) + "/" + std::to_string(maxpage));
    SetActive(right != nullptr ? &right->GetGameObject() : nullptr, current < maxpage - 1);
    SetActive(left != nullptr ? &left->GetGameObject() : nullptr, current > 0);
    return current;
}

engine::ScrollRect* WindowLayout::StripAt(engine::GameObject& root, std::string_view strip, std::string_view content, float spacing)
{
    engine::GameObject* view = Node(root, strip);
    // Searched below the strip, not the root, so several strips in one window can use the same
    // content name.
    engine::GameObject* items = view != nullptr ? Node(*view, content) : nullptr;
    if (items == nullptr) {
        return nullptr;
    }
    auto& row = items->AddComponent<engine::HorizontalLayoutGroup>();
    // Each clip keeps the size its template gives it; clips have no preferred size of their own.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetSpacing(spacing);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Without this, spare width would be shared out among the clips and the gaps would no longer
    // equal the given spacing.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Ensure(*items));
    scroll.SetVertical(false);
    return &scroll;
}

// Adds a closer on each call, so name each node once per window.
void WindowLayout::AddCloser(AbstractWindow& window, std::string_view node)
{
    if (engine::GameObject* close = Node(window.GetGameObject(), node)) {
        close->AddComponent<WindowCloser>().ParentWindow = &window;
    }
}

void WindowLayout::SetText(const engine::Handle<engine::Text>& field, std::string text)
{
    if (engine::Text* label = field.Get()) {
        label->SetText(std::move(text));
    }
}

// Takes null so that callers such as ShowPageCounter can pass on an absent arrow unchecked.
void WindowLayout::SetActive(engine::GameObject* node, bool active)
{
    if (node != nullptr) {
        node->SetActive(active);
    }
}
