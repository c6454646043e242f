/*
 * Connects the bookmark tabs to a carousel of collection pages. Attach binds the template's nodes,
 * and Init then hides tabs without collections, picks the opening bookmark and subscribes to
 * clicks and page changes. SelectBookmark does the main work: it discards the old pages, sorts the
 * bookmark's collections and builds new pages over that one shared list. The static LastBookmarkID
 * outlives the component and decides where the next visit opens, while subLastBookmarkID tells
 * what this component is showing now.
 */
#include "UI/Screens/Museum/MuseumTabs.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Museum/MuseumCollectionsView.h"
#include "UI/Screens/Museum/MuseumTabButton.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

int MuseumTabs::LastBookmarkID = 1;

namespace {

constexpr int MUSEUM_PAGE_SIZE = 3;
// The tab's label: the name of its bookmark's group.
constexpr std::string_view MUSEUM_BOOKMARK_KEY = "museum_bookmark_";

} // namespace

MuseumTabs& MuseumTabs::Attach(engine::GameObject& root)
{
    auto& tabs = root.AddComponent<MuseumTabs>();
    for (engine::GameObject* tab : TrainLayout::Children(root, "tabButtons")) {
        tabs.tabButtons.emplace_back(&MuseumTabButton::Attach(*tab));
    }
    for (engine::GameObject* inside : TrainLayout::Children(root, "museumInside")) {
        // A child without an image yields an empty handle, which SelectBookmark skips when
        // tinting.
        tabs.museumInside.emplace_back(inside->GetComponent<engine::Image>());
    }
    engine::GameObject* scrollView = TrainLayout::Node(root, "ScrollView");
    // Clipped, so that the neighbouring pages stay out of sight.
    tabs.carousel = scrollView != nullptr ? WindowLayout::ClippedCarouselAt(*scrollView, "ScrollView") : nullptr;
    tabs.prevButton = TrainLayout::PlainButton(root, "prevButton");
    tabs.nextButton = TrainLayout::PlainButton(root, "nextButton");
    return tabs;
}

void MuseumTabs::Init(std::shared_ptr<UserMuseum> museum, FromCollectionItemsHud fromCollectionItemsHud)
{
    userMuseum = std::move(museum);
    // Drops the handlers of an earlier Init; otherwise a second call would make one click turn two
    // pages.
    _subscriptions.Clear();
    for (const auto& handle : tabButtons) {
        MuseumTabButton* tab = handle.Get();
        if (tab == nullptr) {
            continue;
        }
        if (auto* button = tab->GetGameObject().GetComponent<BasicButton>()) {
            const int bookmark = tab->BookmarkID();
            _subscriptions.Add(button->onClick().Subscribe([this, bookmark](const engine::Unit&) {
                PlaySoundBookmark();
                SelectBookmark(bookmark);
            }));
        }
        // If two tabs carry the same number, the later one replaces the earlier here, and Tab()
        // finds that one.
        tabButtonsByBookmarkID[tab->BookmarkID()] = handle;
        ShowTab(*tab);
    }
    if (fromCollectionItemsHud.FromHud) {
        // A visit from the HUD names its own bookmark, which outranks the one viewed last and then
        // becomes it.
        LastBookmarkID = fromCollectionItemsHud.BookmarkID;
    } else if (!HoldsCollections(LastBookmarkID)) {
        // The bookmark viewed last has no tab now: the screen opens on the first one shown.
        LastBookmarkID = FirstShownBookmark().value_or(LastBookmarkID);
    }
    // Forgets the current selection, so that SelectBookmark doesn't return early when Init runs
    // again for the same bookmark.
    subLastBookmarkID = 0;
    // SelectBookmark retracts the tab of LastBookmarkID, but that is already the bookmark about to
    // open. Tab 1 would therefore keep its place unless it is retracted here.
    if (LastBookmarkID != 1) {
        if (MuseumTabButton* first = Tab(1)) {
            first->Deactivate();
        }
    }
    // Runs before the page events are subscribed, so page changes raised by this first selection
    // play no navigation sound.
    SelectBookmark(LastBookmarkID);
    if (engine::PageScroller* pages = carousel.Get()) {
        _subscriptions.Add(pages->OnPageChanging().Subscribe([this](const int&) { OnPanelChanging(); }));
        _subscriptions.Add(pages->OnPageChanged().Subscribe([this](const int&) {
            PlaySoundNavi();
            OnPanelChanged();
        }));
    }
    if (BasicButton* prev = prevButton.Get()) {
        _subscriptions.Add(prev->onClick().Subscribe([this](const engine::Unit&) {
            if (carousel) {
                carousel->PreviousPage();
            }
        }));
    }
    if (BasicButton* next = nextButton.Get()) {
        _subscriptions.Add(next->onClick().Subscribe([this](const engine::Unit&) {
            if (carousel) {
                carousel->NextPage();
            }
        }));
    }
    if (fromCollectionItemsHud.FromHud) {
        // Has to follow SelectBookmark, which fills the page list searched here.
        TurnToCollection(fromCollectionItemsHud.CollectionID);
    }
}

bool MuseumTabs::HoldsCollections(int bookmarkID) const
{
    return userMuseum != nullptr && !userMuseum->GetCollectionsByBookmarkID(bookmarkID).empty();
}

std::optional<int> MuseumTabs::FirstShownBookmark() const
{
    for (const auto& handle : tabButtons) {
        if (const MuseumTabButton* tab = handle.Get(); tab != nullptr && HoldsCollections(tab->BookmarkID())) {
            return tab->BookmarkID();
        }
    }
    return std::nullopt;
}

void MuseumTabs::ShowTab(MuseumTabButton& tab) const
{
    const int bookmark = tab.BookmarkID();
    // A tab whose bookmark holds none of the player's collections would open an empty page.
    tab.GetGameObject().SetActive(HoldsCollections(bookmark));
    const std::string label = std::string(MUSEUM_BOOKMARK_KEY) + std::to_string(bookmark);
    engine::Text* text = TrainLayout::Text(tab.GetGameObject(), "text");
    if (text != nullptr && Utils::HasLocalize(label)) {
        text->SetText(Utils::Localize(label));
    }
}

// Finds the page whose range holds the collection. With seven collections the pages start at 0, 3
// and 6, so index 4 lies on page 1; the last range is cut from 9 to 7. An unknown id leaves the
// carousel on its first page.
void MuseumTabs::TurnToCollection(int collectionID)
{
    for (std::size_t pageIndex = 0; pageIndex < userBookmarkCollectionsDatas.size(); ++pageIndex) {
        // The list stores untyped pointers; the cast holds because SelectBookmark puts only this
        // type in.
        const auto* page = static_cast<const MuseumCollectionsView::UserBookmarkCollectionsData*>(userBookmarkCollectionsDatas[pageIndex].get());
        const auto& collections = *page->UserBookmarkCollections;
        const std::size_t end = std::min(collections.size(), static_cast<std::size_t>(page->CollectionsViewIndex + MUSEUM_PAGE_SIZE));
        for (std::size_t i = static_cast<std::size_t>(page->CollectionsViewIndex); i < end; ++i) {
            if (collections[i] != nullptr && collections[i]->ID == collectionID) {
                // The turn waits for the next frame, by which time the tabs may be destroyed, so
                // the callback holds a handle and not this.
                engine::Handle<MuseumTabs> self(this);
                const int target = static_cast<int>(pageIndex);
                Utils::NextFrame().Done([self, target] {
                    if (MuseumTabs* tabs = self.Get(); tabs != nullptr && tabs->carousel) {
                        tabs->carousel->GoToPage(target);
                    }
                });
                return;
            }
        }
    }
}

void MuseumTabs::SelectBookmark(int bookmarkID)
{
    // A click on the tab already shown rebuilds nothing, though its handler has already played the
    // sound.
    if (bookmarkID == subLastBookmarkID) {
        return;
    }
    // LastBookmarkID must be read here before the next statement overwrites it.
    if (MuseumTabButton* previous = Tab(LastBookmarkID)) {
        previous->Deactivate();
    }
    subLastBookmarkID = LastBookmarkID = bookmarkID;
    for (const auto& page : _pages) {
        if (MuseumCollectionsView* view = page.Get()) {
            // Destroyed at once, so that the old pages are gone before the new ones are added
            // below.
            engine::Object::DestroyImmediate(&view->GetGameObject());
        }
    }
    _pages.clear();
    auto collections = std::make_shared<std::vector<std::shared_ptr<UserCollection>>>(
        userMuseum != nullptr ? userMuseum->GetCollectionsByBookmarkID(bookmarkID) : std::vector<std::shared_ptr<UserCollection>>{});
    // Equal collections keep the order the museum gave them. Sorting comes before paging, because
    // a page stores just the shared list and its start index.
    std::stable_sort(collections->begin(), collections->end(),
        [](const auto& left, const auto& right) { return left->CompareTo(*right) < 0; });
    userBookmarkCollectionsDatas.clear();
    for (std::size_t start = 0; start < collections->size(); start += MUSEUM_PAGE_SIZE) {
        userBookmarkCollectionsDatas.push_back(std::make_shared<MuseumCollectionsView::UserBookmarkCollectionsData>(
            MuseumCollectionsView::UserBookmarkCollectionsData{collections, static_cast<int>(start)}));
    }
    if (engine::PageScroller* pages = carousel.Get()) {
        const auto pageTemplate = WindowTemplates::Load("Windows/MuseumCollectionsView", MuseumCollectionsView::Attach);
        for (const auto& data : userBookmarkCollectionsDatas) {
            if (!pageTemplate) {
                break;
            }
            if (auto* view = pages->AddPage(*pageTemplate).GetComponent<MuseumCollectionsView>()) {
                view->SetData(data);
                _pages.emplace_back(view);
            }
        }
        pages->GoToPage(0, true);
    }
    // Called by hand, since during Init's first selection the page events aren't subscribed yet
    // and the arrows would keep their template state.
    OnPanelChanging();
    if (MuseumTabButton* tab = Tab(bookmarkID)) {
        tab->Activate();
        for (const auto& image : museumInside) {
            if (image) {
                image->SetColor(tab->BackgroundColor());
            }
        }
    }
}

// With three pages, page 0 shows just the next arrow, page 1 both and page 2 just the previous
// one.
void MuseumTabs::ShowArrows(int panel)
{
    const int count = carousel ? carousel->PageCount() : 0;
    if (BasicButton* prev = prevButton.Get()) {
        prev->GetGameObject().SetActive(panel > 0);
    }
    // A bookmark without pages has no last page to stop at.
    if (BasicButton* next = nextButton.Get()) {
        next->GetGameObject().SetActive(panel < count - 1);
    }
}

// Uses the page being moved to, so the arrows change as the turn begins; OnPanelChanged sets them
// again from the page reached.
void MuseumTabs::OnPanelChanging() { ShowArrows(carousel ? carousel->TargetPage() : 0); }

void MuseumTabs::OnPanelChanged() { ShowArrows(carousel ? carousel->CurrentPage() : 0); }

void MuseumTabs::PlaySoundBookmark()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

void MuseumTabs::PlaySoundNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

// Gives null for an index out of range and also for a page whose view has been destroyed.
MuseumCollectionsView* MuseumTabs::Page(int index) const
{
    return index >= 0 && index < static_cast<int>(_pages.size()) ? _pages[static_cast<std::size_t>(index)].Get() : nullptr;
}

MuseumTabButton* MuseumTabs::Tab(int bookmarkID) const
{
    const auto found = tabButtonsByBookmarkID.find(bookmarkID);
    return found != tabButtonsByBookmarkID.end() ? found->second.Get() : nullptr;
}

// The handlers capture a bare this, so they must end with the component.
void MuseumTabs::OnDestroy() { _subscriptions.Dispose(); }
