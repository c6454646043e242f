/*
 * Builds the sub-lists of a two-list shop tab and switches between them. The drag plane, end-drag
 * area, bookmarks and template must be set before Init, which copies them into the lists it
 * creates. Selection, by button or when the tab is enabled, goes through SelectTopBookmark, which
 * keeps the lists, both looks of the buttons and the shop title in step.
 */
#include "UI/Screens/Shop/ShopMultipleBookmarksView.h"

#include "GameLogger.h"
#include "Static/Shop/ClientBookmark.h"
#include "Static/Shop/ShopBookmark.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/Screens/Shop/ShopBookmarkView.h"
#include "UI/Screens/Shop/ShopView.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

void ShopMultipleBookmarksView::Init(ShopView& owner)
{
    shopView = &owner;
    // Without a holder in the layout the lists go directly under this view.
    engine::GameObject* parent = subListHolder ? subListHolder.Get() : &GetGameObject();
    for (int i = 0; i < SUB_LISTS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // A slot without a bookmark keeps an empty handle: with one bookmark, slot 0 gets a list
        // and slot 1 does not.
        if (subListTemplate && ClientBookmark != nullptr && slot < ClientBookmark->ShopBookmarks.size()) {
            engine::GameObject& made = subListTemplate->Instantiate(parent);
            if (ShopBookmarkView* list = made.GetComponent<ShopBookmarkView>()) {
                list->dragPlane = DragPlane;
                list->Bookmark = ClientBookmark->ShopBookmarks[slot];
                list->endDragArea = endDragArea;
                // Each list starts hidden, and SelectTopBookmark shows the chosen one.
                made.SetActive(false);
                shopBookmarkViews[slot] = list;
                NameSubTab(slot, list->Bookmark->Name());
            } else {
                GameLogger::error("Shop sub-list " + std::to_string(i) + " has no list view in its layout");
                // The copy is already under the parent, so it has to be destroyed or it would stay
                // there unused.
                engine::Object::Destroy(&made);
            }
        }
        if (BasicButton* button = inactiveButtons[slot].Get()) {
            // The index is captured by value, so each button keeps its own; a reference would
            // point at a loop variable that no longer exists when the click comes.
            _clicks.Add(button->onClick().Subscribe([this, i](engine::Unit) { SelectTopBookmark(i); }));
        }
    }
}

// Both looks of a sub-list's button read the name of its bookmark.
void ShopMultipleBookmarksView::NameSubTab(std::size_t slot, const std::string& name)
{
    engine::GameObject* looks[] = {inactiveButtons[slot] ? &inactiveButtons[slot]->GetGameObject() : nullptr,
        activeButtonsGO[slot].Get()};
    for (engine::GameObject* look : looks) {
        engine::GameObject* label = look != nullptr ? look->Find("text") : nullptr;
        if (auto* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr) {
            text->SetText(name);
        }
    }
}

void ShopMultipleBookmarksView::OnEnable()
{
    // The handle is empty until Init has made the first list, so enabling the view earlier selects
    // nothing.
    if (shopBookmarkViews[0]) {
        SelectTopBookmark(0);
    }
}

void ShopMultipleBookmarksView::SelectTopBookmark(int index)
{
    // For index 1, list 1 and its active look go on and its inactive button goes off, while slot 0
    // gets the opposite. An index outside the range hides both lists and shows both inactive
    // buttons.
    for (int j = 0; j < SUB_LISTS; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (ShopBookmarkView* list = shopBookmarkViews[slot].Get()) {
            list->GetGameObject().SetActive(j == index);
        }
        if (BasicButton* button = inactiveButtons[slot].Get()) {
            button->GetGameObject().SetActive(j != index);
        }
        if (engine::GameObject* active = activeButtonsGO[slot].Get()) {
            active->SetActive(j == index);
        }
    }
    ShopBookmarkView* chosen = index >= 0 && index < SUB_LISTS ? shopBookmarkViews[static_cast<std::size_t>(index)].Get() : nullptr;
    // The title keeps its previous text when the slot has no list or no bookmark.
    if (shopView != nullptr && chosen != nullptr && chosen->Bookmark != nullptr) {
        shopView->TitleText(chosen->Bookmark->Name());
    }
    currentActiveBookmarkIndex = index;
}

NotificationCounter* ShopMultipleBookmarksView::GetNotificationCounter(int index) const
{
    return index >= 0 && index < SUB_LISTS ? notificationCounters[static_cast<std::size_t>(index)].Get() : nullptr;
}
