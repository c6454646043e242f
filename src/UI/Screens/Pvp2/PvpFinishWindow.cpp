/*
 * Presents the outcome of a contest and collects the prize. OnAwake finds the views, Init then
 * chooses between the prize and the consolation layout by the player's place and fills in the
 * winners, and the button leads to TakePrize in both layouts. A successful answer closes the
 * window, which in turn settles the promise handed out by Of.
 */
#include "UI/Screens/Pvp2/PvpFinishWindow.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/UserView.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

engine::Promise<void> PvpFinishWindow::Of(std::shared_ptr<UserPVPOffer> contest)
{
    WindowsController* windows = Game::Windows();
    // With no window to wait for, the promise is already resolved, so a caller's next step is not
    // held up.
    return windows != nullptr ? Of(*windows, std::move(contest)) : engine::Promise<void>::Resolved();
}

engine::Promise<void> PvpFinishWindow::Of(WindowsController& windows, std::shared_ptr<UserPVPOffer> contest)
{
    PvpFinishWindow* window =
        windows.ScreenChange<PvpFinishWindow>(false, [contest](PvpFinishWindow& made) { made.Init(contest); });
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void PvpFinishWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    btn = WindowLayout::ButtonAt(root, "btn");
    chest = WindowLayout::Node(root, "chest");
    // The winners' nodes are numbered from 0, so winners0 and places0 belong to first place. Each
    // view component is added here and wired to the name and avatar inside its node.
    for (int k = 0; k < 3; ++k) {
        places[k] = WindowLayout::TextAt(root, "places" + std::to_string(k));
        if (engine::GameObject* node = WindowLayout::Node(root, "winners" + std::to_string(k))) {
            auto& view = node->AddComponent<UserView>();
            view.userName = WindowLayout::TextAt(*node, "userName");
            view.avatar = WindowLayout::ImageAt(*node, "avatar");
            winners[k] = &view;
        }
    }
    WindowLayout::AddCloser(*this);
}

void PvpFinishWindow::Init(std::shared_ptr<UserPVPOffer> contest)
{
    pvpOffer = std::move(contest);
    WindowLayout::SetText(title, Utils::Localize("pvp_win_title"));
    const int place = pvpOffer != nullptr ? pvpOffer->getCurrentPlayerPlace() : 0;
    const std::string shown = std::to_string(place);
    ButtonText* button = btn.Get();
    // Places up to 3 get the chest and the button that takes it; from place 4 on the chest is
    // hidden and the text changes.
    if (place < 4) {
        WindowLayout::SetText(desc, Utils::Localize("pvp_taken_place", {shown}));
        if (button != nullptr) {
            button->SetText(Utils::Localize("take_it"));
        }
        // The prize's chest without art says what it is.
        if (engine::GameObject* box = chest.Get()) {
            if (auto* picture = box->GetComponent<engine::Image>(); picture != nullptr && !picture->GetSprite()) {
                picture->SetSprite(IconStandIn::PortraitOf("chest", Utils::Localize("pvp_prize_chest"), "chest"));
            }
        }
    } else {
        WindowLayout::SetText(desc, Utils::Localize("pvp_lose_desc", {shown}));
        if (button != nullptr) {
            button->SetText(Utils::Localize("got_it"));
        }
        WindowLayout::SetActive(chest.Get(), false);
        if (desc) {
            // The losing text gets its own size of 800 by 200, set only in this branch.
            engine::RectTransform::Ensure(desc->GetGameObject()).SetSizeDelta({LOSE_DESC_WIDTH, LOSE_DESC_HEIGHT});
        }
    }
    const auto top = pvpOffer != nullptr ? pvpOffer->Winners() : std::vector<std::shared_ptr<UserPVPPlayer>>{};
    for (std::size_t k = 0; k < winners.size(); ++k) {
        UserView* view = winners[k].Get();
        // The contest may have fewer than three winners. With two, index 2 fails the size test
        // before top[2] is read, and both its view and its place label are hidden.
        const bool shown = k < top.size() && top[k] != nullptr;
        WindowLayout::SetActive(view != nullptr ? &view->GetGameObject() : nullptr, shown);
        if (shown && view != nullptr) {
            // The options are bit flags, cast to int so that they can be combined: the view is
            // asked for both avatar and name.
            view->Init(top[k]->User, static_cast<UserView::UserDisplayOptions>(
                                         static_cast<int>(UserView::UserDisplayOptions::Avatar) | static_cast<int>(UserView::UserDisplayOptions::Name)));
        }
        // Places count from 1 while the index counts from 0, so index 0 is labelled as place 1.
        WindowLayout::SetText(places[k], Utils::Localize("pvp_place", {std::to_string(k + 1)}));
        WindowLayout::SetActive(places[k] ? &places[k]->GetGameObject() : nullptr, shown);
    }
    if (button != nullptr) {
        // Replaces the subscription of an earlier Init, so that one press requests the prize once.
        _click.Dispose();
        engine::Handle<PvpFinishWindow> self(this);
        _click = button->onClick().Subscribe([self](const engine::Unit&) {
            if (PvpFinishWindow* window = self.Get()) {
                window->TakePrize();
            }
        });
    }
}

void PvpFinishWindow::TakePrize()
{
    UserPVP* contest = MapObjectFeatures::Instance().PVP();
    if (contest == nullptr || pvpOffer == nullptr) {
        return;
    }
    engine::Handle<PvpFinishWindow> self(this);
    // The window closes after the prize has been granted. If the request fails it stays open, the
    // promise from Of stays pending and the button can be pressed again. The handle covers a
    // window that was closed before the answer came.
    contest->GetPrize(*pvpOffer).Done(
        [self] {
            if (PvpFinishWindow* window = self.Get()) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}
