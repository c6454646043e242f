#pragma once
// The museum's bookmark tabs and the paged carousel of the selected
// bookmark's collections, three a page. The bookmark viewed last is kept
// while the game runs.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
class PageScroller;
} // namespace engine
class BasicButton;
class MuseumCollectionsView;
class MuseumTabButton;
class UserMuseum;

class MuseumTabs : public engine::Component {
public:
    // Where the screen was opened from: the museum HUD with the group and the
    // id of the collection it completed, or elsewhere (false, 0, 0).
    struct FromCollectionItemsHud {
        bool FromHud = false;
        int BookmarkID = 0;
        int CollectionID = 0;
    };

    static int LastBookmarkID;
    // Back to bookmark 1, as at the start of the game.
    static void ResetLastBookmarkID() { LastBookmarkID = 1; }

    // Binds "tabButtons" (its children are the tabs), the carousel "ScrollView"
    // with its "content", "prevButton", "nextButton" and the tinted "museumInside" images.
    static MuseumTabs& Attach(engine::GameObject& root);

    void Init(std::shared_ptr<UserMuseum> museum, FromCollectionItemsHud fromCollectionItemsHud);
    void SelectBookmark(int bookmarkID);
    void OnPanelChanging();
    void OnPanelChanged();
    static void PlaySoundBookmark();
    static void PlaySoundNavi();

    int SubLastBookmarkID() const { return subLastBookmarkID; }
    engine::PageScroller* Carousel() const { return carousel.Get(); }
    MuseumCollectionsView* Page(int index) const;
    MuseumTabButton* Tab(int bookmarkID) const;

    std::vector<engine::Handle<MuseumTabButton>> tabButtons;
    std::vector<engine::Handle<engine::Image>> museumInside;
    engine::Handle<BasicButton> prevButton;
    engine::Handle<BasicButton> nextButton;

protected:
    void OnDestroy() override;

private:
    void ShowArrows(int panel);
    bool HoldsCollections(int bookmarkID) const;
    // The bookmark of the first tab shown, in the template's order.
    std::optional<int> FirstShownBookmark() const;
    // Shown only for a bookmark with collections, labelled with its group's name.
    void ShowTab(MuseumTabButton& tab) const;
    void TurnToCollection(int collectionID);

    engine::Handle<engine::PageScroller> carousel;
    std::map<int, engine::Handle<MuseumTabButton>> tabButtonsByBookmarkID;
    std::shared_ptr<UserMuseum> userMuseum;
    std::vector<std::shared_ptr<void>> userBookmarkCollectionsDatas;
    std::vector<engine::Handle<MuseumCollectionsView>> _pages;
    int subLastBookmarkID = 0;
    engine::CompositeDisposable _subscriptions;
};
