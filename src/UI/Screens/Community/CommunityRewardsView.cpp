/*
 * Shows the trophies of the player's own community as a scrolling list. On prepares the scroll
 * area around its "items" child; Init takes the community from the user's model and, on its first
 * successful pass, makes one clip per league under that child.
 */
#include "UI/Screens/Community/CommunityRewardsView.h"

#include "Game.h"
#include "UI/General/VerticalScrollList.h"
#include "UI/Screens/Community/CommunityRewardsItemClip.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <optional>

CommunityRewardsView* CommunityRewardsView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityRewardsView>();
    view.desc = WindowLayout::TextAt(*node, "desc");
    view._scrollRect = WindowLayout::Node(*node, "_scrollRect");
    VerticalScrollList::Setup(view._scrollRect.Get(), view._scrollRect ? WindowLayout::Node(*view._scrollRect, "items") : nullptr, VerticalScrollList::ROW_SPACING);
    return &view;
}

// Without a user or community it leaves before inited is set, so a later call can still fill the
// list. Once inited is set, further calls only renew Community and leave the text and rows alone.
void CommunityRewardsView::Init()
{
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    if (communities == nullptr || communities->Community() == nullptr) {
        return;
    }
    Community = communities->Community();
    if (inited) {
        return;
    }
    inited = true;
    WindowLayout::SetText(desc, Utils::Localize("community_rewards_desc"));
    engine::GameObject* list = _scrollRect ? WindowLayout::Node(*_scrollRect, "items") : nullptr;
    const std::optional<engine::Template> clip = WindowTemplates::Load(CommunityRewardsItemClip::TEMPLATE);
    if (list == nullptr || !clip) {
        return;
    }
    for (const LeagueTrophies& league : Community->Trophies) {
        engine::GameObject& made = clip->Instantiate(list);
        CommunityRewardsItemClip* shown = CommunityRewardsItemClip::On(&made);
        shown->Init(league);
        items.emplace_back(shown);
    }
    // Runs after the clips are in place so that the scroll list takes them into account.
    // _scrollRect is set here, because list is non-null only when it is.
    VerticalScrollList::Refresh(_scrollRect->GetComponent<engine::ScrollRect>());
}
