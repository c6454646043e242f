#pragma once
// The content of the build shop: one tab per client bookmark, each a single
// list or, with two shop bookmarks that both sell entities, a tab of two
// lists; the tab counters, the tab remembered between openings, and the focus
// on one entry with the pointing arrow.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class ArrowForUi;
class ClientBookmark;
class ShopBookmark;
class ShopBookmarkView;
class ShopItemEntity;
class ShopItemView;
class ShopMultipleBookmarksView;
class TabPanel;

// A tab's id to its sprite.
using TabsIconsDictionary = std::map<int, engine::Sprite>;

class ShopView : public engine::Component {
public:
    static constexpr int ZOO_AREA = 999;
    // The level from which the chosen tab is remembered.
    static constexpr int REMEMBER_TAB_LEVEL = 3;
    static constexpr float FOCUS_ARROW_DELAY = 5;

    engine::Handle<engine::Text> title;
    engine::Handle<TabPanel> inactiveTabPanel;
    engine::Handle<TabPanel> activeTabPanel;
    engine::Handle<engine::RectTransform> shopBodyTransform;
    std::optional<engine::Template> singleListTemplate;
    std::optional<engine::Template> multipleListTemplate;
    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::RectTransform> endDragArea;
    engine::Handle<engine::RectTransform> dragPlane;
    engine::Handle<ArrowForUi> arrow;
    std::vector<engine::Handle<engine::GameObject>> defaultBg;
    std::vector<engine::Handle<engine::GameObject>> multipleBookmarksBg;
    TabsIconsDictionary activeTabsIconsDictionary;
    TabsIconsDictionary inactiveTabsIconsDictionary;

    // The area of the map the shop was last opened on; -1 before the first opening.
    static int prevArea;

    void Init(const ShopItemEntity* reqItem);
    void FocusOnItem(const ShopItemEntity* item, const std::vector<std::shared_ptr<ClientBookmark>>* bookmarks,
        ArrowForUi* focusArrow, bool disableArrowOnClick, float disableArrowDelay);
    // Only single lists are searched, for this very entry object.
    ShopItemView* GetShopItemViewByItem(const ShopItemEntity* item);
    void TitleText(const std::string& text);
    void SelectClientBookmark(int index);

    static std::string GetBookmarkString(const ShopBookmark& b);
    // Throws std::invalid_argument for a text that is not "bookmark_" and a number.
    static int GetBookmarkFromBookmarkString(const std::string& s);

    const std::vector<std::shared_ptr<ClientBookmark>>& AllClientBookmarks() const { return allClientBookmarks; }
    ShopBookmarkView* SingleList(const ClientBookmark& tab) const;
    ShopMultipleBookmarksView* MultipleList(const ClientBookmark& tab) const;

protected:
    void OnDestroy() override;

private:
    using SingleLists = std::vector<std::pair<std::shared_ptr<ClientBookmark>, engine::Handle<ShopBookmarkView>>>;
    using MultipleLists =
        std::vector<std::pair<std::shared_ptr<ClientBookmark>, engine::Handle<ShopMultipleBookmarksView>>>;

    void InitTabs(const std::vector<std::shared_ptr<ClientBookmark>>& tabs);
    void InitializePanel(const std::shared_ptr<ClientBookmark>& tab, bool onZoo);
    void SetTabIcons();
    void TabsCounterUpdate();
    void ClickTab(int index);
    int TabIndex(const ClientBookmark& tab) const;
    static void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown);
    static bool FirstActive(const std::vector<engine::Handle<engine::GameObject>>& objects);

    SingleLists contentSections;
    MultipleLists shopMultipleBookmarks;
    std::vector<std::shared_ptr<ClientBookmark>> allClientBookmarks;
    engine::Disposable _newChanged;
    engine::CompositeDisposable _tabClicks;
};
