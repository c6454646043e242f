/*
 * Shows one player on the contest track: a marker that moves along the path, the texts for place
 * and scores, and on the own row a speed-up button with a bubble that offers a ticket or a price.
 * On gathers the child nodes into handles, then Init binds the player and the contest and ends in
 * Refresh, which is meant to be called again whenever the numbers may have changed. Refresh turns
 * the player's state into an x through MarkerX and hands it to MoveMarker and FlipScoreBubble. The
 * click handlers are subscribed on the own row only.
 */
#include "UI/Screens/Pvp2/PvpRatingItemView.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/UserView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Pvp2/PvpRatingClip.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

constexpr int TICKET_AREA = 1;

std::shared_ptr<Item> FairTicket()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketFair() : nullptr;
}

} // namespace

PvpRatingItemView* PvpRatingItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<PvpRatingItemView>()) {
        return made;
    }
    // Reached only when the node has no such component yet, so repeated calls return the same row
    // and the children are looked up once.
    auto& row = node->AddComponent<PvpRatingItemView>();
    if (engine::GameObject* marker = WindowLayout::Node(*node, "airship")) {
        row.airship = &engine::RectTransform::Ensure(*marker);
        // The marker is the player's airship on the fair's track.
        if (auto* picture = marker->GetComponent<engine::Image>()) {
            picture->SetSprite(IconStandIn::SpriteOf("airship", Utils::Localize("entity_930"), "airship"));
        }
    }
    if (engine::GameObject* player = WindowLayout::Node(*node, "userView")) {
        auto& view = player->AddComponent<UserView>();
        view.userName = WindowLayout::TextAt(*player, "userName");
        view.avatar = WindowLayout::ImageAt(*player, "avatar");
        row.userView = &view;
    }
    row.userPos = WindowLayout::TextAt(*node, "userPos");
    row.userScore = WindowLayout::TextAt(*node, "userScore");
    row.airScore = WindowLayout::TextAt(*node, "airScore");
    row.bubbleTimer = WindowLayout::TextAt(*node, "bubbleTimer");
    row.airScoreBar = WindowLayout::Node(*node, "airScoreBar");
    if (engine::GameObject* bar = row.airScoreBar.Get()) {
        // Drawn at its flown size from the start: a marker first seen past the flip keeps this scale.
        bar->GetTransform().SetLocalScale({SCORE_BAR_SCALE, SCORE_BAR_SCALE, SCORE_BAR_SCALE});
    }
    row.bubble = WindowLayout::Node(*node, "bubble");
    row.UserBack = WindowLayout::Node(*node, "UserBack");
    row.btnSpeed = WindowLayout::ButtonAt(*node, "btnSpeed");
    row.btnSpeedMoney = WindowLayout::IconButtonAt(*node, "btnSpeedMoney");
    if (WindowLayout::Node(*node, "bubbleBack") != nullptr) {
        row.bubbleBack = WindowLayout::BasicButtonAt(*node, "bubbleBack");
    }
    return &row;
}

float PvpRatingItemView::MarkerX(const UserPVPPlayer& player, const UserPVPOffer& contest)
{
    if (contest.TimeLeft() > 0) {
        if (player.isAirshipWait()) {
            return START_X;
        }
        if (player.isAirShipFinished()) {
            return END_X;
        }
        // Measured back from END_X and rounded to a whole unit. With PATH at 740, a progress of
        // 0.25 leaves 0.75 * 740 = 555 to fly, so the marker stands at 950 - 555 = 395.
        return END_X - std::nearbyint((1.0f - player.getAirshipProgress()) * PATH);
    }
    // After the end every marker stands by its score, so none passes END_X and the order follows the places.
    const int best = contest.getMaxScore();
    // Without any score the division below would be by zero, so the markers all stay at the start.
    if (best == 0) {
        return START_X;
    }
    // The leader stands at END_X and the rest in proportion: a score of 30 against a best of 120
    // gives 210 + 30 * 740 / 120 = 395.
    return START_X + std::nearbyint(static_cast<float>(player.Score) * PATH / static_cast<float>(best));
}

PvpRatingItemView::~PvpRatingItemView()
{
    // The tween's callbacks hold a handle to the marker and not to the row, so the row has to stop
    // the tween itself.
    tween.Kill();
    _speedClick.Dispose();
    _backClick.Dispose();
    _moneyClick.Dispose();
}

bool PvpRatingItemView::IsOwn() const { return Player != nullptr && Player->User != nullptr && Player->User->IsCurrent(); }

void PvpRatingItemView::Init(std::shared_ptr<UserPVPPlayer> player, std::shared_ptr<UserPVPOffer> contest,
    std::function<void(const std::shared_ptr<UserPVPPlayer>&)> onComplete, PvpRatingClip* parentClip)
{
    Player = std::move(player);
    PvpOffer = std::move(contest);
    onAirshipComplete = std::move(onComplete);
    parent = parentClip;
    if (UserView* view = userView.Get(); view != nullptr && Player != nullptr) {
        view->Init(Player->User, static_cast<UserView::UserDisplayOptions>(
                                     static_cast<int>(UserView::UserDisplayOptions::Avatar) | static_cast<int>(UserView::UserDisplayOptions::Name)));
    }
    // Click handlers go through a handle to the row, so a click that arrives after the row is
    // destroyed does nothing.
    engine::Handle<PvpRatingItemView> self(this);
    const auto onSelf = [self](void (PvpRatingItemView::*action)()) {
        return [self, action](const engine::Unit&) {
            if (PvpRatingItemView* row = self.Get()) {
                (row->*action)();
            }
        };
    };
    if (IsOwn()) {
        if (ButtonText* speed = btnSpeed.Get()) {
            speed->SetText(Utils::Localize("speed_up_raw"));
            _speedClick = speed->onClick().Subscribe(onSelf(&PvpRatingItemView::showBubble));
        }
        if (BasicButton* back = bubbleBack.Get()) {
            _backClick = back->onClick().Subscribe(onSelf(&PvpRatingItemView::hideBubble));
        }
        if (ButtonTextIcon* money = btnSpeedMoney.Get()) {
            _moneyClick = money->onClick().Subscribe(onSelf(&PvpRatingItemView::onSpeedMoneyClick));
        }
        // Under the track, after both lists, the bubble is drawn over the other players' rows.
        if (PvpRatingClip* track = parent.Get(); track != nullptr && bubble) {
            // From here on the bubble no longer moves with the row, which is why refreshBubble
            // puts it back at the button's position. On has to have taken its handle before this,
            // while it was still looked up under the row's node.
            bubble->SetParent(&track->GetGameObject(), true);
        }
    } else {
        WindowLayout::SetActive(btnSpeed ? &btnSpeed->GetGameObject() : nullptr, false);
        if (UserBack) {
            Utils::SetEnabled(UserBack.Get(), false, true);
        }
    }
    // Hidden before the first Refresh, which fills the bubble only while it is active.
    hideBubble();
    Refresh();
    // Switched on last, when Refresh has already given the marker its target.
    WindowLayout::SetActive(airship ? &airship->GetGameObject() : nullptr, true);
}

void PvpRatingItemView::Refresh()
{
    if (Player == nullptr || PvpOffer == nullptr) {
        return;
    }
    curPos = PvpOffer->getPlayerPlace(Player.get());
    WindowLayout::SetText(userPos, std::to_string(curPos));
    WindowLayout::SetText(userScore, std::to_string(Player->Score));
    WindowLayout::SetText(airScore, std::to_string(Player->ScoreOnAirShip()));
    const float x = MarkerX(*Player, *PvpOffer);
    MoveMarker(x);
    FlipScoreBubble(x);
    if (!IsOwn()) {
        return;
    }
    // Reported again on each refresh for as long as the airship counts as finished, so the
    // receiver has to cope with repeats; PvpRatingWindow does so with its pending flag.
    if (Player->isAirShipFinished() && onAirshipComplete) {
        onAirshipComplete(Player);
    }
    // With less than one unit of flight left, or with the contest over, there is nothing to speed
    // up and the button goes away.
    const bool canSpeedUp = Player->AirshipTimeLeft() >= 1 && PvpOffer->TimeLeft() > 0;
    WindowLayout::SetActive(btnSpeed ? &btnSpeed->GetGameObject() : nullptr, canSpeedUp);
    if (bubble && bubble->ActiveSelf()) {
        refreshBubble();
    }
}

// Glides the marker forward but puts it at once on a target that is not ahead of the last one.
// LastX starts at 0 and targets begin at START_X, so the first call always glides, from wherever
// the layout placed the marker.
void PvpRatingItemView::MoveMarker(float x)
{
    engine::RectTransform* marker = airship.Get();
    if (marker != nullptr) {
        // The old tween is stopped first, or two would write the same position. The new one reads
        // the current position as its start, so a marker caught halfway continues from there.
        tween.Kill();
        const engine::Vector2 at = marker->AnchoredPosition();
        if (x > LastX) {
            engine::Handle<engine::RectTransform> moved(marker);
            tween = engine::Tween::To([moved] { return moved ? moved->AnchoredPosition().x : 0.0f; },
                [moved](float value) {
                    if (moved) {
                        moved->SetAnchoredPosition({value, moved->AnchoredPosition().y});
                    }
                },
                x, MOVE_TIME);
        } else {
            // Also taken when x equals LastX: a refresh with an unchanged target cuts a running
            // glide short and puts the marker on its goal.
            marker->SetAnchoredPosition({x, at.y});
        }
    }
    LastX = x;
}

void PvpRatingItemView::FlipScoreBubble(float x)
{
    engine::GameObject* bar = airScoreBar.Get();
    if (bar == nullptr) {
        return;
    }
    // The side is read from the sign of the bar's own scale, so no separate flag can drift away
    // from what is drawn.
    const bool mirrored = bar->GetTransform().LocalScale().x < 0;
    const auto setScore = [this](float sx) {
        if (airScore) {
            airScore->GetGameObject().GetTransform().SetLocalScale({sx, 1, 1});
        }
    };
    // MarkerX returns whole numbers, which makes the exact comparison with 580 dependable. At 395
    // the bar is mirrored, at 580 it keeps the side it has, and from 581 on it is turned back. The
    // text's scale changes sign together with the bar's.
    if (x > FLIP_X && x != FLIP_KEEP_X && mirrored) {
        bar->GetTransform().SetLocalScale({SCORE_BAR_SCALE, SCORE_BAR_SCALE, SCORE_BAR_SCALE});
        setScore(1);
    } else if (x <= FLIP_X && !mirrored) {
        bar->GetTransform().SetLocalScale({-SCORE_BAR_SCALE, SCORE_BAR_SCALE, SCORE_BAR_SCALE});
        setScore(-1);
    }
}

void PvpRatingItemView::refreshBubble()
{
    if (Player == nullptr || PvpOffer == nullptr) {
        return;
    }
    WindowLayout::SetText(bubbleTimer,
        Utils::Localize("pvp_airship_timer_text", {TextFormatting::GetNumericTime(Player->AirshipTimeLeft(), true, true)}));
    // The row may have scrolled since the bubble last stood at its button.
    if (bubble && btnSpeed) {
        bubble->GetTransform().SetPosition(btnSpeed->GetGameObject().GetTransform().Position());
    }
    const std::shared_ptr<Item> ticket = FairTicket();
    const int owned = ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        ? Game::User->Items->GetCount(ticket->Id, false, TICKET_AREA)
        : 0;
    // Remembered for onSpeedMoneyClick, so that a click pays in the way the button last showed.
    isTicket = owned >= 1;
    ButtonTextIcon* money = btnSpeedMoney.Get();
    if (money == nullptr) {
        return;
    }
    if (isTicket) {
        // Reads as owned against needed: three tickets give "(3/1)". A count of one or more also
        // proves that ticket is not null, which the icon load below relies on.
        money->SetText(Utils::Localize("use") + " (" + std::to_string(owned) + "/1)");
        if (money->icon) {
            IconPlacer::LoadItemImage(money->icon.Get(), *ticket).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
        return;
    }
    const std::shared_ptr<Item> crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    TextFormatting::CheckAsianStringPrice(*money, ItemCount(crystals != nullptr ? crystals->Id : 0, PvpOffer->Money2ForSpeedUpAirShip()), "speed_up");
}

void PvpRatingItemView::showBubble()
{
    WindowLayout::SetActive(bubble.Get(), true);
    // Filled at once, because the next Refresh may come only with the following timer tick.
    refreshBubble();
}

void PvpRatingItemView::hideBubble() { WindowLayout::SetActive(bubble.Get(), false); }

void PvpRatingItemView::onSpeedMoneyClick()
{
    if (UserPVP* contest = MapObjectFeatures::Instance().PVP()) {
        contest->SpeedUpAirship(isTicket);
    }
    // Taken away right after the request, so it can't be pressed twice in a row. The next Refresh
    // brings it back if the airship still has time left.
    WindowLayout::SetActive(btnSpeed ? &btnSpeed->GetGameObject() : nullptr, false);
    hideBubble();
}
