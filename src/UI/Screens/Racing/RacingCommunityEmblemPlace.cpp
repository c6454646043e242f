/*
 * Shows a community's emblem and place in the race, and attaches a hint that opens on a click. On
 * binds the node once, and Init can then be called again for another community, replacing the tap
 * subscription and setting up the hint anew. The hint gets its own reference to the community and
 * its own actions object. When the place sits in a scrolling list, a tap also stops the scrolling
 * so that the hint's anchor stays put.
 */
#include "UI/Screens/Racing/RacingCommunityEmblemPlace.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/RacingCommunityEmblemHint.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingCommunityActions.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Racing/RacingCommunity.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The hint leaves the hint plane for the top window's layer, so that it stands over the window.
void RaiseOverTopWindow(RacingCommunityEmblemHint& hint)
{
    // Without a controller, a current screen or a parent for it, the hint simply stays where it
    // was created.
    WindowsController* windows = Game::Windows();
    AbstractWindow* top = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    engine::GameObject* layer = top != nullptr ? top->GetGameObject().Parent() : nullptr;
    if (layer != nullptr) {
        hint.GetGameObject().SetParent(layer);
    }
}

} // namespace

RacingCommunityEmblemPlace* RacingCommunityEmblemPlace::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // Asking twice for the same node gives back the same component, so callers need not remember
    // whether it was already set up.
    if (auto* made = node->GetComponent<RacingCommunityEmblemPlace>()) {
        return made;
    }
    auto& view = node->AddComponent<RacingCommunityEmblemPlace>();
    view.emblem = CommunityEmblemView::On(WindowLayout::Node(*node, "emblem"));
    view.place = WindowLayout::TextAt(*node, "place");
    view.btnShowInfoPanel = WindowLayout::BasicButtonAt(*node, "btnShowInfoPanel");
    return &view;
}

void RacingCommunityEmblemPlace::Init(std::shared_ptr<RacingCommunity> community, engine::ScrollRect* otherPlayerScroll)
{
    Community = std::move(community);
    // With no community there is nothing to draw, and the views are left as they were.
    if (Community == nullptr) {
        return;
    }
    // The emblem is copied into a member because the view is given a pointer to it, and a local
    // copy would end with this call.
    _emblem = Community->GetEmblem();
    if (emblem) {
        emblem->Init(&_emblem);
    }
    WindowLayout::SetText(place, std::to_string(Community->GetPlace()));
    _scroll = otherPlayerScroll;
    // Disposed even when no scroll is passed, so a place reused outside a list drops the handler
    // from its earlier use.
    _tap.Dispose();
    if (btnShowInfoPanel && otherPlayerScroll != nullptr) {
        // A tap mid-fling would otherwise carry the card's anchor away.
        _tap = btnShowInfoPanel->onClick().Subscribe([this](engine::Unit) {
            if (_scroll) {
                _scroll->StopMovement();
            }
        });
    }
    // The info button carries the hint if the node has one; otherwise the whole node does.
    engine::GameObject& target = btnShowInfoPanel ? btnShowInfoPanel->GetGameObject() : GetGameObject();
    // A separate shared pointer is captured, so the hint callback keeps this community alive and
    // does not depend on the Community member, which a later Init replaces.
    const std::shared_ptr<RacingCommunity> shown = Community;
    HintBuilder::SetupHintShower<HintDisplayClick, RacingCommunityEmblemHint>(HINT, target,
        [shown](RacingCommunityEmblemHint& hint) {
            hint.Actions = std::make_shared<RacingCommunityActions>();
            hint.SetData(shown);
            RaiseOverTopWindow(hint);
        })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetRelativePosition(RelativePosition::Right())
        .SetStaticOffset(HINT_OFFSET_X, HINT_OFFSET_Y);
}

// The tap handler captures this, so it has to be gone before the component is.
void RacingCommunityEmblemPlace::OnDestroy() { _tap.Dispose(); }
