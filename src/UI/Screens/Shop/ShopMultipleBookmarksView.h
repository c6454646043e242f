#pragma once
// A build shop tab of two lists, one per shop bookmark of the tab, switched by
// their own two buttons; the first list shows each time the tab does.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class BasicButton;
class ClientBookmark;
class NotificationCounter;
class ShopBookmarkView;
class ShopView;

class ShopMultipleBookmarksView : public engine::Component {
public:
    static constexpr int SUB_LISTS = 2;

    engine::Handle<engine::RectTransform> DragPlane;
    std::shared_ptr<::ClientBookmark> ClientBookmark;
    engine::Handle<engine::RectTransform> endDragArea;
    // The template of a sub-list (a ShopBookmarkView).
    std::optional<engine::Template> subListTemplate;
    engine::Handle<engine::GameObject> subListHolder;
    std::array<engine::Handle<NotificationCounter>, SUB_LISTS> notificationCounters;
    std::array<engine::Handle<BasicButton>, SUB_LISTS> inactiveButtons;
    std::array<engine::Handle<engine::GameObject>, SUB_LISTS> activeButtonsGO;
    int currentActiveBookmarkIndex = 0;
    ShopView* shopView = nullptr;

    void Init(ShopView& owner);
    void SelectTopBookmark(int index);
    NotificationCounter* GetNotificationCounter(int index) const;
    const std::array<engine::Handle<ShopBookmarkView>, SUB_LISTS>& ShopBookmarkViews() const { return shopBookmarkViews; }

protected:
    void OnEnable() override;
    void OnDestroy() override { _clicks.Dispose(); }

private:
    void NameSubTab(std::size_t slot, const std::string& name);

    std::array<engine::Handle<ShopBookmarkView>, SUB_LISTS> shopBookmarkViews;
    engine::CompositeDisposable _clicks;
};
