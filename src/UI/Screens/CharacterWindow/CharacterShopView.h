#pragma once
// The clothes shop's content: one section per leaf bookmark under the given
// bookmark, all shown at once (one bookmark), or one section per tab with the
// tab bar selecting it (a list of bookmarks).

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class CharacterShopBookmarkView;
class ShopBookmark;
class TabPanel;

class CharacterShopView : public engine::Component {
public:
    using Sections = std::vector<std::pair<std::shared_ptr<ShopBookmark>, engine::Handle<CharacterShopBookmarkView>>>;

    engine::Handle<engine::Text> title;
    engine::Handle<TabPanel> inactiveTabPanel;
    engine::Handle<TabPanel> activeTabPanel;
    // Copied once per leaf bookmark.
    std::optional<engine::Template> bookmarkViewTemplate;
    engine::Handle<engine::GameObject> holder;
    std::map<int, engine::Sprite> activeTabsIconsDictionary;
    std::map<int, engine::Sprite> inactiveTabsIconsDictionary;
    engine::ReactiveProperty<std::shared_ptr<ShopBookmark>> Current;

    // Every leaf section of the bookmark shown together, no tabs.
    void Init(const std::shared_ptr<ShopBookmark>& bookmark);
    // One tab per bookmark; a null list does nothing.
    void Init(const std::vector<std::shared_ptr<ShopBookmark>>* bookmarks);
    void SetActiveTab(const std::shared_ptr<ShopBookmark>& bookmark);
    // Re-fills the shown sections of the current bookmark (its leaves for one with children).
    void UpdatePage();

    const Sections& ContentSections() const { return contentSections; }
    CharacterShopBookmarkView* SectionOf(const std::shared_ptr<ShopBookmark>& bookmark) const;

protected:
    void OnDestroy() override;

private:
    void InitializePanel(const std::shared_ptr<ShopBookmark>& bookmark);
    static void SetShown(CharacterShopBookmarkView* section, bool shown);
    // The bookmark is the top one or lies below it.
    static bool IsUnder(const std::shared_ptr<ShopBookmark>& bookmark, const std::shared_ptr<ShopBookmark>& top);

    Sections contentSections;
    engine::CompositeDisposable _subscriptions;
    bool _settingTab = false;
};
