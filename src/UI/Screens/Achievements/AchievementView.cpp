/*
 * Shows one achievement through its current UI rank and lets the player take the prize that waits
 * on it. Attach binds the nodes and the click; Init fills the row and can be repeated, since rows
 * are reused. Click starts a wobble only while a prize waits, AfterWobble then asks the screen for
 * the reward, and the row fills itself again if the screen is still open. Steps that finish later
 * hold handles, because the row or the screen may be gone by then.
 */
#include "UI/Screens/Achievements/AchievementView.h"

#include "Game.h"
#include "Static/Achievements/AchievementRank.h"
#include "Static/Drops/Drop.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementRank.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <string>

namespace {

// Experience first, coins next; the other items keep no fixed order.
int AchievementRewardPlace(const ItemCount& reward)
{
    // Without static data neither item is known, and every reward gets place 2.
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto exp = items != nullptr ? items->Exp() : nullptr;
    const auto coins = items != nullptr ? items->Money1() : nullptr;
    if (exp != nullptr && reward.ItemId == exp->Id) {
        return 0;
    }
    return coins != nullptr && reward.ItemId == coins->Id ? 1 : 2;
}

void ShowAchievementPart(engine::GameObject* part, bool shown)
{
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

void ShowAchievementReward(ItemCountView* cell, const std::vector<ItemCount>& rewards, std::size_t index)
{
    if (cell == nullptr) {
        return;
    }
    // A reused cell may still be hidden from an earlier fill, so visibility is set both ways
    // before the count is drawn.
    cell->GetGameObject().SetActive(index < rewards.size());
    if (index < rewards.size()) {
        cell->SetItemCount(rewards[index]).Done();
    }
}

} // namespace

void AchievementView::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<AchievementView>();
    for (engine::GameObject* node : TrainLayout::Children(root, "threeToggles")) {
        auto& toggle = node->AddComponent<engine::Toggle>();
        if (engine::GameObject* on = node->Find("on")) {
            toggle.SetGraphic(on->GetComponent<engine::Image>());
        }
        row.threeToggles.emplace_back(&toggle);
    }
    row.txtTitle = TrainLayout::Text(root, "txtTitle");
    row.txtDesc = TrainLayout::Text(root, "txtDesc");
    row.txtProgress = TrainLayout::Text(root, "txtProgress");
    row.sliderProgress = HudContent::AddDisplaySlider(TrainLayout::Node(root, "sliderProgress"));
    row.sliderButton = TrainLayout::Node(root, "sliderButton");
    row.ViewButton = TrainLayout::PlainButton(root, "ViewButton");
    row.itemsExp = TrainLayout::Cell(root, "itemsExp");
    row.itemsMoney = TrainLayout::Cell(root, "itemsMoney");
    row.galka = TrainLayout::Node(root, "galka");
    // The resting scale is stored once, so the wobble is computed from it and not from whatever
    // scale an interrupted wobble left behind.
    row.baseScale = root.GetTransform().LocalScale();
    if (BasicButton* button = row.ViewButton.Get()) {
        // The handler holds a plain reference to the row, which is why OnDestroy has to dispose of
        // this subscription.
        row._click = button->onClick().Subscribe([&row](const engine::Unit&) { row.Click(); });
    }
}

void AchievementView::Init(UserAchievement* achievement, AchievementsScreen* screen)
{
    _achievement = achievement;
    _screen = screen;
    // A reused row may be hidden from an earlier fill, so this also shows it again.
    GetGameObject().SetActive(achievement != nullptr);
    UserAchievementRank* rank = achievement != nullptr ? achievement->GetCurrentUIRank() : nullptr;
    if (rank == nullptr) {
        return;
    }
    const bool taken = rank->State == UserAchievementRank::RANK_STATE_PRIZE_GOT;
    if (txtProgress) {
        // The keys do not follow the state names: a rank in the completed state, whose prize still
        // waits, shows "got_prize", while a rank whose prize is taken shows "completed". Otherwise
        // the text is a count such as "3/10".
        txtProgress->SetText(rank->State == UserAchievementRank::RANK_STATE_COMPLETED ? Utils::Localize("got_prize")
                : taken ? Utils::Localize("completed")
                        : std::to_string(achievement->Progress()) + "/" + std::to_string(achievement->MaxProgress()));
    }
    if (txtTitle) {
        txtTitle->SetText(achievement->Title());
    }
    if (txtDesc) {
        txtDesc->SetText(achievement->Desc());
    }
    DrawBar(achievement->Progress(), rank->MaxProgress(), taken);
    DrawRewards(*rank, taken);
    // With two ranks got, toggles 0 and 1 are on and the third is off.
    for (std::size_t i = 0; i < threeToggles.size(); ++i) {
        if (engine::Toggle* toggle = threeToggles[i].Get()) {
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) < achievement->RankGotCount());
        }
    }
    ShowAchievementPart(sliderButton.Get(), rank->State == UserAchievementRank::RANK_STATE_COMPLETED);
}

void AchievementView::DrawBar(int value, int maximum, bool taken)
{
    engine::Slider* bar = sliderProgress.Get();
    if (bar == nullptr) {
        return;
    }
    // The maximum goes in before the value, so the value is not set against the range of the
    // previous fill. A taken rank is drawn full whatever the progress: value 7 of 10 is shown as
    // 10 of 10.
    bar->SetMaxValue(static_cast<float>(maximum));
    bar->SetValueWithoutNotify(static_cast<float>(taken ? maximum : value));
    // At zero progress the fill is hidden outright instead of being drawn with no length.
    ShowAchievementPart(bar->GetGameObject().Find("fill"), taken || value > 0);
    Utils::SetEnabled(&bar->GetGameObject(), !taken);
}

void AchievementView::DrawRewards(const UserAchievementRank& rank, bool taken)
{
    ShowAchievementPart(galka.Get(), taken);
    if (taken) {
        ShowAchievementPart(itemsExp ? &itemsExp->GetGameObject() : nullptr, false);
        ShowAchievementPart(itemsMoney ? &itemsMoney->GetGameObject() : nullptr, false);
        return;
    }
    // A rank without a drop gives an empty list, and both cells are then hidden.
    const auto drop = rank.Rank->Reward();
    std::vector<ItemCount> rewards = drop != nullptr ? drop->GetItems() : std::vector<ItemCount>{};
    // Coins, wood and experience have places 1, 2 and 0, so they come out as experience, coins,
    // wood. The stable sort keeps the drop's order among items that share a place.
    std::stable_sort(rewards.begin(), rewards.end(),
        [](const ItemCount& left, const ItemCount& right) { return AchievementRewardPlace(left) < AchievementRewardPlace(right); });
    // The cells go by position, not by item: without experience, coins land in the first cell. A
    // third reward has no cell.
    ShowAchievementReward(itemsExp.Get(), rewards, 0);
    ShowAchievementReward(itemsMoney.Get(), rewards, 1);
}

void AchievementView::Click()
{
    // The button is subscribed whatever the rank's state, so the state is tested on every tap.
    UserAchievementRank* rank = _achievement != nullptr ? _achievement->GetCurrentUIRank() : nullptr;
    if (!_screen || rank == nullptr || rank->State != UserAchievementRank::RANK_STATE_COMPLETED) {
        return;
    }
    // A second tap during the wobble replaces the running sequence, so two of them do not pull at
    // the same scale.
    selectTween.Kill();
    engine::Handle<AchievementView> self(this);
    // Only this outer lambda captures the row directly, and it runs within Click; the getter and
    // setter that run later use the handle alone. Depth stays at its base value.
    const auto scaleTo = [self, this](float x, float y) {
        return engine::Tween::To([self] { return self ? self->GetTransform().LocalScale() : engine::Vector3(); },
            [self](engine::Vector3 scale) {
                if (self) {
                    self->GetTransform().SetLocalScale(scale);
                }
            },
            engine::Vector3{baseScale.x * x, baseScale.y * y, baseScale.z}, WOBBLE_STEP);
    };
    selectTween = engine::Sequence::Create();
    // Factors are relative to the resting scale: at base 1 by 1 the row goes to 0.95 by 1.01, then
    // 1.05 by 0.9, and the last step brings it back exactly.
    selectTween.Append(scaleTo(0.95f, 1.01f)).Append(scaleTo(1.05f, 0.9f)).Append(scaleTo(0.95f, 1.01f)).Append(scaleTo(1, 1));
    selectTween.SetLink(LifeToken()).OnComplete([self] {
        if (self) {
            self->AfterWobble();
        }
    });
}

void AchievementView::AfterWobble()
{
    // The rank is looked up again because the row may have been filled with another achievement
    // while it wobbled.
    UserAchievementRank* rank = _achievement != nullptr ? _achievement->GetCurrentUIRank() : nullptr;
    if (!_screen || rank == nullptr) {
        return;
    }
    engine::Handle<AchievementView> self(this);
    engine::Handle<AchievementsScreen> screen = _screen;
    _screen->OnGetRewardCallback(*rank).Done([self, screen](bool closed) {
        // A true result means the screen closed itself to show the building, so there is no row
        // left to refresh.
        if (closed || !screen || screen->WasClose() || !self) {
            return;
        }
        // The taken prize can change the current rank, so the screen's totals and then the whole
        // row are drawn again.
        screen->UpdateGotReward();
        self->Init(self->_achievement, screen.Get());
        UserAchievementRank* next = self->_achievement != nullptr ? self->_achievement->GetCurrentUIRank() : nullptr;
        // Init returns before it reaches the button when no rank is current, so this line also
        // hides the button in that case.
        ShowAchievementPart(self->sliderButton.Get(), next != nullptr && next->State == UserAchievementRank::RANK_STATE_COMPLETED);
    });
}

void AchievementView::OnDestroy()
{
    selectTween.Kill();
    _click.Dispose();
}
