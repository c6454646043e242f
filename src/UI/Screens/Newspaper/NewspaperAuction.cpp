/*
 * Keeps its own copy of the current auction and redraws the column from it. Creation looks up the
 * child nodes by name, hides the bid button and starts a one-second clock; the start step then
 * listens to the newspaper and the drop boxes. A newspaper update copies the auction again and
 * refreshes the timer, button, leader and advertised community, while a drop box update requests
 * new newspaper data and schedules a floating message. Callbacks hold a handle to the column and
 * check it before use, because a tick, a click or a server reply can come after the column is
 * gone.
 */
#include "UI/Screens/Newspaper/NewspaperAuction.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityBySearch.h"
#include "User/Communities/UserCommunities.h"
#include "User/DropBox/UserDropBox.h"
#include "User/GameChecks.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace {

constexpr std::int64_t SECONDS_IN_DAY = 24 * 60 * 60;

UserNewspaper* CurrentNewspaper() { return Game::User != nullptr ? Game::User->Newspaper.get() : nullptr; }

bool InCommunity()
{
    return Game::User != nullptr && Game::User->Communities != nullptr && Game::User->Communities->Community() != nullptr;
}

} // namespace

NewspaperAuction* NewspaperAuction::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<NewspaperAuction>()) {
        return made;
    }
    auto& column = node->AddComponent<NewspaperAuction>();
    // Each pair ties a text handle to the name of its child node, so a new text field needs a pair
    // here as well as its declaration.
    for (auto [field, name] : {std::pair{&column.article, "article"}, {&column.clan, "clan"}, {&column.clanName, "clanName"},
             {&column.header, "header"}, {&column.LFM, "LFM"}, {&column.aucLeader, "aucLeader"},
             {&column.aucLeaderName, "aucLeaderName"}, {&column.aucBtnText, "aucBtnText"}, {&column.aucBtnValue, "aucBtnValue"},
             {&column.noAucBtnText, "noAucBtnText"}, {&column.timerText, "timerText"},
             {&column.timerValueText, "timerValueText"}, {&column.aucLeaderLayer2, "aucLeaderLayer2"}}) {
        *field = WindowLayout::TextAt(*node, name);
    }
    column.aucLeaderEmblem = CommunityEmblemView::On(WindowLayout::Node(*node, "aucLeaderEmblem"));
    column.clanEmblem = CommunityEmblemView::On(WindowLayout::Node(*node, "clanEmblem"));
    column.aucBtn = WindowLayout::BasicButtonAt(*node, "aucBtn");
    column.adBtn = WindowLayout::BasicButtonAt(*node, "adBtn");
    column.aucLeaderLayer1Btn = WindowLayout::BasicButtonAt(*node, "aucLeaderLayer1Btn");
    column.aucLeaderLayer1 = WindowLayout::Node(*node, "aucLeaderLayer1");

    engine::Handle<NewspaperAuction> self(&column);
    if (BasicButton* bid = column.aucBtn.Get()) {
        column._bidClick = bid->onClick().Subscribe([self](const engine::Unit&) {
            if (NewspaperAuction* auction = self.Get()) {
                auction->Bid();
            }
        });
        // Stays hidden until Init has an auction to offer; UpdateAucButton then decides whether it
        // appears.
        bid->GetGameObject().SetActive(false);
    }
    // The clock starts with the column and not with the first auction, so UpdateTime has to cope
    // with an auction that has no end time.
    column._timer = engine::FrameStreams::Interval(1.0f, [self] {
        if (NewspaperAuction* auction = self.Get()) {
            auction->UpdateTime();
        }
    });
    return &column;
}

NewspaperAuction::~NewspaperAuction()
{
    // A subscription member added to the class belongs in this list too, so that it ends with the
    // column.
    for (engine::Disposable* subscription : {&_timer, &_bidClick, &_adClick, &_leaderClick, &_onNewspaper, &_onDropBox, &_betMessage}) {
        subscription->Dispose();
    }
}

// Subscribes only to the sources that exist at this moment and draws nothing itself: the first
// fill comes from a call to Init or from the first newspaper update.
void NewspaperAuction::Start()
{
    engine::Handle<NewspaperAuction> self(this);
    if (UserNewspaper* newspaper = CurrentNewspaper()) {
        _onNewspaper = newspaper->onUpdate.Subscribe([self] {
            if (NewspaperAuction* auction = self.Get()) {
                auction->Init();
            }
        });
    }
    if (Game::User != nullptr && Game::User->DropBox != nullptr) {
        _onDropBox = Game::User->DropBox->OnUpdate.Subscribe([self] {
            if (NewspaperAuction* auction = self.Get()) {
                auction->UpdateNewspaper();
            }
        });
    }
}

std::string NewspaperAuction::DayTime(std::int64_t seconds)
{
    // Whole days are dropped before formatting. For 93784 seconds the remainder is 7384, which
    // gives 7384 / 3600 = 2 hours, 123 % 60 = 3 minutes and 4 seconds, so "02:03:04".
    const std::int64_t within = seconds % SECONDS_IN_DAY;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(within / 3600), static_cast<int>(within / 60 % 60),
        static_cast<int>(within % 60));
    return text;
}

// Safe to repeat, as it runs again on each newspaper update and after an accepted bid. Without an
// auction only the fixed texts are drawn and the rest of the column keeps what it showed. The copy
// into auc has to come first, since the timer, button and leader steps all read it.
void NewspaperAuction::Init()
{
    const UserNewspaper* newspaper = CurrentNewspaper();
    DrawStaticLocalizedText();
    if (newspaper == nullptr || !newspaper->HasAuction) {
        return;
    }
    auc = newspaper->Auction;
    UpdateTime();
    // The player counts as having bid while the auction carries their own uid. An empty uid is
    // ruled out first so that it cannot match, and the result must be set before UpdateAucButton
    // reads it.
    madeBid = Game::User != nullptr && !auc.uid.empty() && auc.uid == Game::User->Uid();
    if (!auc.text.empty()) {
        WindowLayout::SetText(article, Utils::Localize(auc.text));
    }
    UpdateAucButton();
    UpdateAucLeader();
    if (auto shown = NewspaperCommunityUserView::ReadCommunity(auc.ShowCommunity)) {
        // The emblem receives a pointer into this record, so the member keeps the record alive
        // after the method returns.
        _shown = std::move(shown);
        WindowLayout::SetText(clanName, _shown->Name);
        if (CommunityEmblemView* emblem = clanEmblem.Get()) {
            emblem->Init(&_shown->Emblem);
        }
        Wire(_adClick, adBtn.Get(), _shown);
    }
    CheckRefund();
}

// Points a button at a community, replacing the handler held in click; without the Dispose, each
// newspaper update would add another handler and one tap would open several. The community must
// not be null, which both callers check. Its id is copied into the handler, so a later change of
// the record does not affect it.
void NewspaperAuction::Wire(engine::Disposable& click, BasicButton* button, const std::shared_ptr<CommunityBySearch>& community)
{
    click.Dispose();
    if (button == nullptr) {
        return;
    }
    engine::Handle<NewspaperAuction> self(this);
    const std::string id = community->Id;
    click = button->onClick().Subscribe([self, id](const engine::Unit&) {
        if (NewspaperAuction* auction = self.Get()) {
            auction->DispatchSomeWindowAction();
            auction->OpenAdCommunity(id);
        }
    });
}

void NewspaperAuction::DrawStaticLocalizedText()
{
    WindowLayout::SetText(header, Utils::Localize("newspaper_column_auction_title"));
    WindowLayout::SetText(LFM, Utils::Localize("newspaper_window_auction_text2"));
    WindowLayout::SetText(aucLeader, Utils::Localize("newspaper_window_current_leader_text"));
    WindowLayout::SetText(clan, Utils::Localize("community_single"));
}

void NewspaperAuction::UpdateTime()
{
    // A missing end time counts as 0, which lies far behind the current time, so the auction reads
    // as over. At exactly 0 seconds left it is over too.
    const std::int64_t remaining = auc.etm.value_or(0) - GameTime::Now();
    if (remaining <= 0) {
        WindowLayout::SetText(timerText, Utils::Localize("newspaper_window_time_off"));
        WindowLayout::SetText(timerValueText, "");
        return;
    }
    WindowLayout::SetText(timerText, Utils::Localize("newspaper_window_timer_text"));
    WindowLayout::SetText(timerValueText, DayTime(remaining));
}

// Works in two passes: the first chooses between the locked text and the priced button, the second
// overrides both for a player without a community. With madeBid false and no community, the button
// is switched on, then off again, and the no-community text stands.
void NewspaperAuction::UpdateAucButton()
{
    engine::GameObject* button = aucBtn ? &aucBtn->GetGameObject() : nullptr;
    if (madeBid) {
        WindowLayout::SetText(noAucBtnText, Utils::Localize("newspaper_window_bet_button_lock"));
        WindowLayout::SetActive(button, false);
    } else {
        WindowLayout::SetActive(button, true);
        WindowLayout::SetText(aucBtnText, Utils::Localize("newspaper_window_bet_btn_text"));
        if (auc.cost) {
            WindowLayout::SetText(aucBtnValue, std::to_string(*auc.cost));
        }
    }
    if (!InCommunity()) {
        WindowLayout::SetText(noAucBtnText, Utils::Localize("newspaper_window_bet_button_no_community"));
        WindowLayout::SetActive(button, false);
    }
}

void NewspaperAuction::Bid()
{
    // The price is optional, and without one there is nothing to send.
    if (!auc.cost) {
        return;
    }
    const int cost = *auc.cost;
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(cost)) {
        return;
    }
    PlayBidSound();
    // Locked before the request goes out, so the button cannot send a second bid while the first
    // is under way. The flag holds until Init works it out again from the auction's uid.
    madeBid = true;
    UpdateAucButton();
    UserNewspaper* newspaper = CurrentNewspaper();
    if (newspaper == nullptr) {
        return;
    }
    engine::Handle<NewspaperAuction> self(this);
    newspaper->SendAuctionBid(cost).Done(
        [self] {
            if (NewspaperAuction* auction = self.Get()) {
                auction->DispatchSomeWindowAction();
                auction->Init();
            }
        },
        [](const std::exception_ptr&) {});
}

// Switches between two layers that are never meant to show together: the first for a leading
// community, the second for the text that nobody leads yet. A community value that is not a JSON
// object counts as no leader.
void NewspaperAuction::UpdateAucLeader()
{
    auto leader = NewspaperCommunityUserView::ReadCommunity(auc.Community);
    if (leader == nullptr) {
        WindowLayout::SetActive(aucLeaderLayer1.Get(), false);
        WindowLayout::SetActive(aucLeaderLayer2 ? &aucLeaderLayer2->GetGameObject() : nullptr, true);
        WindowLayout::SetText(aucLeaderLayer2, Utils::Localize("newspaper_window_current_leader_empty"));
        return;
    }
    _leader = std::move(leader);
    WindowLayout::SetActive(aucLeaderLayer1.Get(), true);
    WindowLayout::SetActive(aucLeaderLayer2 ? &aucLeaderLayer2->GetGameObject() : nullptr, false);
    WindowLayout::SetText(aucLeaderName, _leader->Name);
    if (CommunityEmblemView* emblem = aucLeaderEmblem.Get()) {
        emblem->Init(&_leader->Emblem);
    }
    Wire(_leaderClick, aucLeaderLayer1Btn.Get(), _leader);
}

// Collects a waiting auction refund. Being the last step of Init, it is tried on each newspaper
// update that has an auction.
void NewspaperAuction::CheckRefund()
{
    UserDropBox* dropBox = Game::User != nullptr ? Game::User->DropBox.get() : nullptr;
    if (dropBox != nullptr && dropBox->IsAvailable(UserDropBox::AUCTION_BACK)) {
        dropBox->GetDropBox(UserDropBox::AUCTION_BACK).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void NewspaperAuction::UpdateNewspaper()
{
    if (UserNewspaper* newspaper = CurrentNewspaper()) {
        newspaper->UpdateNewspaper().Done([] {}, [](const std::exception_ptr&) {});
    }
    // Cancelling the message still waiting restarts its one-second delay, so several drop box
    // updates in quick succession end in a single message.
    _betMessage.Dispose();
    ShowBetMessage(Utils::Localize("newspaper_auction_new_bet"), 1.0f);
}

void NewspaperAuction::ShowBetMessage(const std::string& text, float delay)
{
    engine::Handle<NewspaperAuction> self(this);
    // The text is captured by value because the timer fires after the caller's string may be gone.
    // The message is attached to the column's parent, and a column without a parent shows none.
    _betMessage = Utils::TimerOnce(delay, [self, text] {
        NewspaperAuction* auction = self.Get();
        engine::Transform* parent = auction != nullptr ? auction->GetGameObject().GetTransform().Parent() : nullptr;
        if (parent != nullptr) {
            Utils::ShowFloatingText(*parent, text);
        }
    });
}

void NewspaperAuction::PlayBidSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
}

void NewspaperAuction::DispatchSomeWindowAction()
{
    WindowsController* windows = Game::Windows();
    if (windows != nullptr && windows->CurrentScreen.Value()) {
        windows->DispatchSomeWindowAction(windows->CurrentScreen.Value().Get());
    }
}

void NewspaperAuction::OpenAdCommunity(const std::string& id)
{
    engine::Handle<NewspaperAuction> self(this);
    NewspaperWindow::GoToCommunity(id, [self](bool upgraded) {
        // The callback's flag decides: the newspaper is told to close only when it is true, and
        // stays open otherwise.
        if (NewspaperAuction* auction = self.Get(); auction != nullptr && upgraded) {
            auction->closeNewspaper.Invoke();
        }
    });
}
