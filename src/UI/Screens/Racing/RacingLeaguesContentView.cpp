/*
 * Compares the community's league before and after the race, and shows the outcome in texts and by
 * placing its emblem on a picture. Init starts loading that picture and has to come before
 * Refresh, which does nothing until then. Refresh chains the drawing to the load's promise, so the
 * texts appear after the load has ended, whether it succeeded or not.
 */
#include "UI/Screens/Racing/RacingLeaguesContentView.h"

#include "UI/IconPlacer.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunity.h"
#include "User/Racing/RacingCommunity.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

// A league id that is no number stands for no league.
std::optional<int> LeagueNumber(std::string_view id)
{
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole id must be digits with at most a leading minus: "3" gives 3, while "3a", an empty
    // id and a number too large for int give none.
    if (error != std::errc{} || end != id.data() + id.size()) {
        return std::nullopt;
    }
    return value;
}

void ShowAll(const std::vector<engine::Handle<engine::GameObject>>& nodes, bool shown)
{
    for (const auto& node : nodes) {
        WindowLayout::SetActive(node.Get(), shown);
    }
}

} // namespace

RacingLeaguesContentView* RacingLeaguesContentView::On(engine::GameObject* node, RacingWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& tab = node->AddComponent<RacingLeaguesContentView>();
    tab.Window = window;
    tab.title = WindowLayout::TextAt(*node, "title");
    tab.result = WindowLayout::TextAt(*node, "result");
    tab.leagueName = WindowLayout::TextAt(*node, "leagueName");
    tab.img = WindowLayout::ImageAt(*node, "img");
    if (engine::GameObject* list = WindowLayout::Node(*node, "emblems")) {
        // Child order carries meaning, as Draw matches positions to leagues. A child that yields
        // no view still takes its slot, so the ones after it keep their league.
        for (engine::GameObject* place : list->Children()) {
            tab.emblems.emplace_back(CommunityEmblemView::On(place));
        }
    }
    if (engine::GameObject* list = WindowLayout::Node(*node, "cloth")) {
        for (engine::GameObject* piece : list->Children()) {
            tab.cloth.emplace_back(piece);
        }
    }
    return &tab;
}

void RacingLeaguesContentView::Init()
{
    if (_inited) {
        return;
    }
    _inited = true;
    // The pieces stay hidden until the picture is in, and remain hidden if its load fails. Without
    // an image the promise is already resolved, so they are shown with nothing to wait for.
    ShowAll(cloth, false);
    _backLoadedPromise = img ? IconPlacer::LoadFromAssets(img.Get(), "img/leagues")
                             : engine::Promise<std::optional<engine::Sprite>>::Resolved(std::nullopt);
    const engine::Handle<RacingLeaguesContentView> self(this);
    _backLoadedPromise
        .Then([self](const std::optional<engine::Sprite>&) {
            if (self) {
                ShowAll(self->cloth, true);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void RacingLeaguesContentView::Refresh()
{
    if (!_inited || !_refreshed) {
        return;
    }
    // False marks a draw that is still waiting. It is cleared before the draw is chained: cleared
    // afterwards, it could undo the mark of a draw that had already run and block later refreshes.
    _refreshed = false;
    const engine::Handle<RacingLeaguesContentView> self(this);
    // A missing picture still lets the tab draw its texts.
    const auto draw = [self] {
        if (self) {
            self->Draw();
            self->_refreshed = true;
        }
    };
    _backLoadedPromise.Then([draw](const std::optional<engine::Sprite>&) { draw(); }).Catch([draw](const std::exception_ptr&) {
        draw();
    });
}

void RacingLeaguesContentView::Draw()
{
    const UserCommunity* community = Window != nullptr ? Window->Community.get() : nullptr;
    const RacingCommunity* racing = Window != nullptr ? Window->Racing.get() : nullptr;
    const std::string newLeague = community != nullptr ? community->LeagueId : std::string();
    const std::string oldLeague = racing != nullptr ? racing->Lid : newLeague;
    const std::string name = community != nullptr ? community->Name : std::string();
    // Without race data the old league is taken to equal the new one, which reads as a stay.
    // Otherwise the numbers decide: from "3" to "4" is up, from "4" to "3" is down, and an id that
    // is no number counts as 0.
    if (oldLeague.empty() || oldLeague == newLeague) {
        WindowLayout::SetText(result, Utils::Localize("leagues_result_stay"));
        WindowLayout::SetActive(title ? &title->GetGameObject() : nullptr, false);
    } else {
        WindowLayout::SetActive(title ? &title->GetGameObject() : nullptr, true);
        const bool up = LeagueNumber(oldLeague).value_or(0) < LeagueNumber(newLeague).value_or(0);
        WindowLayout::SetText(result, Utils::Localize(up ? "leagues_result_up" : "leagues_result_down", {name}));
    }
    WindowLayout::SetText(title, Utils::Localize("racing_leagues_title"));
    WindowLayout::SetText(leagueName, Utils::Localize("community_rewards_league" + newLeague + "_name"));
    const std::optional<int> shownLeague = LeagueNumber(newLeague);
    if (community != nullptr) {
        // The views are given a pointer, so the emblem is copied into a member that lives as long
        // as the tab.
        _emblem = community->Emblem;
    }
    for (std::size_t i = 0; i < emblems.size(); ++i) {
        CommunityEmblemView* view = emblems[i].Get();
        if (view == nullptr) {
            continue;
        }
        // League "2" shows the emblem at index 1 and hides the others; a league without a number
        // hides them all.
        const bool here = shownLeague && *shownLeague == static_cast<int>(i) + 1;
        WindowLayout::SetActive(&view->GetGameObject(), here);
        if (here) {
            view->Init(&_emblem);
        }
    }
}
