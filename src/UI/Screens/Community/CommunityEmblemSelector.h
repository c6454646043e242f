#pragma once
// A paging row of emblem pictures (backgrounds or icons): one picture a page,
// turned by its arrows or a swipe; the picture a page settles on is chosen.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class Template;
} // namespace engine
class BasicButton;
class CommunitiesEmblem;
class CommunityEmblemIconItem;

class CommunityEmblemSelector : public engine::Component {
public:
    static constexpr const char* ITEM_TEMPLATE = "Windows/CommunityEmblemIconItem";

    engine::Handle<engine::PageScroller> snap;
    engine::Handle<BasicButton> btnPrev;
    engine::Handle<BasicButton> btnNext;
    std::vector<engine::Handle<CommunityEmblemIconItem>> icons;
    const CommunitiesEmblem* Emblem = nullptr;
    std::string Prefix;

    // The selector on the node, with its pager "snap" and arrows "btnPrev" and "btnNext"; null without the node.
    static CommunityEmblemSelector* On(engine::GameObject* node);

    void Init(const CommunitiesEmblem* emblem, std::span<const int> iconIndexes, const std::string& prefix,
        std::function<void(int)> onSelect);
    // Pages to the emblem's picture; a number with no page leaves the pager where it is.
    void UpdateSnapByEmblem();
    void RefreshButtonsSnap();
    // The picture number on the current page; none without pages.
    std::optional<int> CurrentIndex() const;

protected:
    void OnDestroy() override;

private:
    engine::CompositeDisposable _subscriptions;
    std::function<void(int)> _onSelect;
    bool _following = false;
};
