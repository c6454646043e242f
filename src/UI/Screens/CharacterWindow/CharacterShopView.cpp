/*
 * Builds the clothes shop out of sections, one for each leaf bookmark, and switches between them.
 * One Init shows a single bookmark's sections together with the tab bars hidden; the other ties a
 * list of bookmarks to tab buttons. `Current` holds the selection: a tap goes through
 * SetActiveTab, which writes it, and a change from outside is led back into SetActiveTab by a
 * subscription, with `_settingTab` breaking the loop. Sections fill themselves when enabled, so
 * showing one is also what loads it.
 */
#include "UI/Screens/CharacterWindow/CharacterShopView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Shop/ShopBookmark.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/Screens/CharacterWindow/CharacterShopBookmarkView.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace {

// A missing tab icon is only logged; the tab itself keeps working.
void ShopViewLogMissingIcon(const char* kind, const ShopBookmark& bookmark)
{
    GameLogger::debug(std::string("### No shop ") + kind + " icon for TAB: " + std::to_string(bookmark.Id) + " "
        + bookmark.Name());
}

void ShopViewHideBar(const engine::Handle<TabPanel>& bar)
{
    WindowLayout::SetActive(bar ? &bar->GetGameObject() : nullptr, false);
}

} // namespace

void CharacterShopView::InitializePanel(const std::shared_ptr<ShopBookmark>& bookmark)
{
    if (bookmark == nullptr) {
        return;
    }
    // Only leaves get sections. A bookmark with two leaf children adds two sections and none for
    // itself, which is why SectionOf returns null for it.
    if (!bookmark->ChildBookmarks().empty()) {
        for (const auto& child : bookmark->ChildBookmarks()) {
            // Children are held weakly; one that has expired locks to null and is dropped by the
            // check at the top.
            InitializePanel(child.lock());
        }
        return;
    }
    if (!bookmarkViewTemplate || !holder) {
        return;
    }
    engine::GameObject& made = bookmarkViewTemplate->Instantiate(holder.Get());
    auto* section = made.GetComponent<CharacterShopBookmarkView>();
    if (section == nullptr) {
        // A template without the section component is of no use, so the copy is removed instead of
        // being left in the holder.
        engine::Object::Destroy(&made);
        return;
    }
    // Switched off before the bookmark is assigned, so that the next SetActive(true) enables the
    // section with its bookmark in place and fills it.
    made.SetActive(false);
    section->Bookmark = bookmark;
    contentSections.emplace_back(bookmark, section);
}

void CharacterShopView::Init(const std::shared_ptr<ShopBookmark>& bookmark)
{
    InitializePanel(bookmark);
    Current.SetValue(bookmark);
    // Every leaf section is shown at once, since without tabs there is no way to reach a hidden
    // one.
    for (const auto& [key, section] : contentSections) {
        SetShown(section.Get(), true);
    }
    ShopViewHideBar(inactiveTabPanel);
    ShopViewHideBar(activeTabPanel);
    WindowLayout::SetText(title, bookmark != nullptr ? bookmark->Name() : std::string());
}

void CharacterShopView::Init(const std::vector<std::shared_ptr<ShopBookmark>>* bookmarks)
{
    if (bookmarks == nullptr) {
        return;
    }
    // Sections come before the tabs, because the SetActiveTab call at the end looks for them.
    for (const auto& bookmark : *bookmarks) {
        InitializePanel(bookmark);
    }
    TabPanel* bar = inactiveTabPanel.Get();
    const std::size_t tabs = bar != nullptr ? bar->buttons.size() : 0;
    // Stops at the shorter of the two lists: five bookmarks on four buttons wire up indexes 0 to
    // 3.
    for (std::size_t i = 0; i < bookmarks->size() && i < tabs; ++i) {
        const std::shared_ptr<ShopBookmark>& bookmark = (*bookmarks)[i];
        if (bookmark == nullptr) {
            // A null bookmark leaves its button unwired but keeps its index, so the later tabs
            // still match their buttons.
            continue;
        }
        const int index = static_cast<int>(i);
        if (ButtonTextIcon* button = bar->buttons[i].Get()) {
            _subscriptions.Add(button->onClick().Subscribe([this, bookmark](const engine::Unit&) { SetActiveTab(bookmark); }));
        }
        if (auto found = inactiveTabsIconsDictionary.find(bookmark->Id); found != inactiveTabsIconsDictionary.end()) {
            bar->SetIcon(index, found->second);
        } else {
            ShopViewLogMissingIcon("inactiveTab", *bookmark);
        }
        if (auto found = activeTabsIconsDictionary.find(bookmark->Id); found != activeTabsIconsDictionary.end()) {
            // The bar itself carries the inactive icons; the active ones go to the panels linked
            // to it, at the same index.
            for (const auto& linked : bar->linkedPanels) {
                if (TabPanel* panel = linked.Get()) {
                    panel->SetIcon(index, found->second);
                }
            }
        } else {
            ShopViewLogMissingIcon("activeTab", *bookmark);
        }
    }
    if (bar != nullptr) {
        bar->SetCurrentActivePanels(static_cast<int>(bookmarks->size()));
    }
    // The value present at subscription is skipped, as the first tab is chosen explicitly below.
    _subscriptions.Add(Current.SubscribeSkipFirst([this](const std::shared_ptr<ShopBookmark>& bookmark) {
        // Set while SetActiveTab is writing Current itself; only changes made elsewhere get past
        // this.
        if (_settingTab) {
            return;
        }
        if (bookmark == nullptr) {
            GameLogger::debug("log");
        }
        SetActiveTab(bookmark);
    }));
    if (!bookmarks->empty()) {
        SetActiveTab(bookmarks->front());
    }
}

void CharacterShopView::SetActiveTab(const std::shared_ptr<ShopBookmark>& bookmark)
{
    WindowLayout::SetText(title, bookmark != nullptr ? bookmark->Name() : std::string());
    for (const auto& [key, section] : contentSections) {
        // Compared by pointer, so the bookmark must be the same object the section was made with.
        // A null bookmark hides every section and clears the title.
        SetShown(section.Get(), key == bookmark);
    }
    // The change of Current would otherwise select the same tab a second time.
    _settingTab = true;
    Current.SetValue(bookmark);
    _settingTab = false;
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("tab_list");
    }
}

void CharacterShopView::UpdatePage()
{
    if (Current.Value() == nullptr) {
        return;
    }
    // A bookmark with children has no section of its own: its leaf sections are
    // re-filled, or a gender switch would keep listing the other gender's clothes.
    for (const auto& [key, section] : contentSections) {
        CharacterShopBookmarkView* shown = section.Get();
        // Hidden sections are passed over, since they fill again when they are next shown.
        if (shown != nullptr && shown->GetGameObject().ActiveSelf() && IsUnder(key, Current.Value())) {
            // Off and on again: enabling is what makes a section rebuild its list, with the
            // current gender, ownership and locks.
            SetShown(shown, false);
            SetShown(shown, true);
        }
    }
}

// Walks down from `top` depth first. With A holding B and B holding C, C is under A, but A is not
// under C; a bookmark counts as under itself.
bool CharacterShopView::IsUnder(const std::shared_ptr<ShopBookmark>& bookmark, const std::shared_ptr<ShopBookmark>& top)
{
    if (bookmark == nullptr || top == nullptr) {
        return false;
    }
    if (bookmark == top) {
        return true;
    }
    for (const auto& child : top->ChildBookmarks()) {
        if (IsUnder(bookmark, child.lock())) {
            return true;
        }
    }
    return false;
}

CharacterShopBookmarkView* CharacterShopView::SectionOf(const std::shared_ptr<ShopBookmark>& bookmark) const
{
    for (const auto& [key, section] : contentSections) {
        if (key == bookmark) {
            return section.Get();
        }
    }
    return nullptr;
}

void CharacterShopView::SetShown(CharacterShopBookmarkView* section, bool shown)
{
    if (section != nullptr) {
        section->GetGameObject().SetActive(shown);
    }
}

// The subscriptions capture `this`, so they must end with the view.
void CharacterShopView::OnDestroy() { _subscriptions.Dispose(); }
