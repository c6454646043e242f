/*
 * Holds the estate pass: its thresholds, the item counted towards them and the amount at the last
 * view. Update fills the list from server records, and the lookups scan it from the lowest id
 * against the current or the viewed amount; the gap between the two is how thresholds notice
 * changed progress. The remaining part reacts to the flags for the treasury and the book: a
 * tutorial hand points at the HUD button until that pointer is saved as shown, and after that the
 * window is opened directly.
 */
#include "User/Estate2/UserEstate2Battlepass.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Battlepass.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Null without a user or settings; the pointers then read as not shown, and saving does nothing.
UserSettings* PassSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

bool WasPassPointerShown(const char* key)
{
    const UserSettings* settings = PassSettings();
    return settings != nullptr && settings->Get<bool>(key);
}

void SavePassPointerShown(const char* key)
{
    if (UserSettings* settings = PassSettings()) {
        settings->Set(key, true, true);
    }
}

// Takes a pointer to the HudContent member rather than the button itself, so the lookup can be
// repeated later against the HUD of that moment. Null when any step on the way is missing.
engine::GameObject* PassHudButton(HudContent::Node HudContent::*button)
{
    ::HUD* hud = Game::HUD.Get();
    HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    return content != nullptr ? (content->*button).Get() : nullptr;
}

// A hand over the HUD button; the button's first tap closes it and then runs `onTap`.
void PointAtPassButton(HudContent::Node HudContent::*button, std::function<void()> onTap)
{
    engine::GameObject* target = PassHudButton(button);
    TutorHand::CreateHandUI(target != nullptr ? &target->GetTransform() : nullptr, 0.0f)
        .Done(
            [button, onTap = std::move(onTap)](const engine::Handle<TutorHand>& hand) {
                // Looked up anew, because the hand is delivered through a callback and the HUD may
                // have changed since the target was found.
                engine::GameObject* shown = PassHudButton(button);
                engine::Button* tap = shown != nullptr ? shown->GetComponent<engine::Button>() : nullptr;
                if (tap == nullptr) {
                    return;
                }
                // The handler has to end its own subscription, which exists only once Subscribe
                // returns, so it shares this holder, which the assignment then fills.
                auto once = std::make_shared<engine::Disposable>();
                *once = tap->OnClick().Subscribe([hand, once, onTap](const engine::Unit&) {
                    if (TutorHand* open = hand.Get()) {
                        open->Close();
                    }
                    once->Dispose();
                    if (onTap) {
                        onTap();
                    }
                });
            },
            // A HUD without the button is logged where the hand is refused.
            [](const std::exception_ptr&) {});
}

} // namespace

// The estate cup is counted until a record names another item; without static data there is no
// item and the count reads 0.
UserEstate2Battlepass::UserEstate2Battlepass()
    : ThresholdItem(Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateCup() : nullptr)
{
}

void UserEstate2Battlepass::Update(const ServerEstate2Battlepass* record)
{
    if (record == nullptr) {
        return;
    }
    // A mark may name an id past the current list, which adds thresholds for the records below to
    // fill; their Update leaves the mark alone. Negative ids are dropped, since GetOrAdd would
    // index outside the list with them.
    if (record->Rewarded) {
        for (int id : *record->Rewarded) {
            if (id >= 0) {
                GetOrAdd(id).Rewarded = true;
            }
        }
    }
    if (record->Thresholds) {
        for (std::size_t i = 0; i < record->Thresholds->size(); ++i) {
            GetOrAdd(static_cast<int>(i)).Update((*record->Thresholds)[i]);
        }
    }
    if (record->ThresholdItem != nullptr) {
        ThresholdItem = record->ThresholdItem;
    }
}

EstateBattlePassThreshold& UserEstate2Battlepass::GetOrAdd(int id)
{
    // Fills gaps so that ids and positions stay equal: asking for 3 on an empty list creates 0 to
    // 3. Thresholds are held by pointer, so those handed out stay valid while the list grows. Each
    // refers back to this pass, which must therefore stay at its address.
    while (static_cast<int>(Thresholds.size()) <= id) {
        Thresholds.push_back(std::make_unique<EstateBattlePassThreshold>(static_cast<int>(Thresholds.size()), *this));
    }
    return *Thresholds[static_cast<std::size_t>(id)];
}

EstateBattlePassThreshold* UserEstate2Battlepass::Threshold(int id) const
{
    return id >= 0 && id < static_cast<int>(Thresholds.size()) ? Thresholds[static_cast<std::size_t>(id)].get() : nullptr;
}

int UserEstate2Battlepass::CommonCount() const
{
    return ThresholdItem != nullptr ? ThresholdItem->UserAmount(Areas::FARM, false) : 0;
}

EstateBattlePassThreshold* UserEstate2Battlepass::FirstAbove(int count) const
{
    // Strictly above, so a threshold just reached is passed over: with counts of 10, 20 and 30, an
    // amount of 20 gives the threshold of 30, and an amount of 30 gives none.
    const auto found = std::find_if(Thresholds.begin(), Thresholds.end(),
        [count](const std::unique_ptr<EstateBattlePassThreshold>& threshold) { return threshold->Count > count; });
    return found != Thresholds.end() ? found->get() : nullptr;
}

EstateBattlePassThreshold* UserEstate2Battlepass::CurrentThreshold() const { return FirstAbove(CommonCount()); }

EstateBattlePassThreshold* UserEstate2Battlepass::NextThreshold() const
{
    const EstateBattlePassThreshold* current = CurrentThreshold();
    return current != nullptr ? current->NextThreshold() : nullptr;
}

EstateBattlePassThreshold* UserEstate2Battlepass::WasCurrentThreshold() const { return FirstAbove(LastViewedCount()); }

EstateBattlePassThreshold* UserEstate2Battlepass::LastRewardThreshold() const
{
    // Scans upwards, so the lowest id with a reward to take is returned. State and CanGetReward
    // test the same mark and progress, so RewardThreshold finds the same one.
    const auto found = std::find_if(Thresholds.begin(), Thresholds.end(), [](const auto& threshold) {
        return threshold->State() == EstateBattlePassThresholdState::TakeReward;
    });
    return found != Thresholds.end() ? found->get() : nullptr;
}

EstateBattlePassThreshold* UserEstate2Battlepass::RewardThreshold() const
{
    const auto found = std::find_if(
        Thresholds.begin(), Thresholds.end(), [](const auto& threshold) { return threshold->CanGetReward(); });
    return found != Thresholds.end() ? found->get() : nullptr;
}

EstateBattlePassThreshold* UserEstate2Battlepass::LastThreshold() const
{
    return Thresholds.empty() ? nullptr : Thresholds.back().get();
}

bool UserEstate2Battlepass::IsBattlePassOver() const
{
    const EstateBattlePassThreshold* last = LastThreshold();
    // Only the last threshold's count matters, so rewards may still be waiting when the pass is
    // over. A pass without thresholds is not over.
    return last != nullptr && CommonCount() >= last->Count;
}

bool UserEstate2Battlepass::IsCurrentPassOver()
{
    const UserEstate2Data* estate = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    return estate != nullptr && estate->UserEstate2Battlepass->IsBattlePassOver();
}

bool UserEstate2Battlepass::HasAnyRewardedThreshold() const
{
    return std::any_of(Thresholds.begin(), Thresholds.end(), [](const auto& threshold) { return threshold->Rewarded; });
}

int UserEstate2Battlepass::LastViewedCount() const
{
    // −1 means not read yet. The first call keeps the amount of that moment: read at 12, it stays
    // 12 while the cups rise to 20, until SetViewed makes it 20. Cups gained before that first
    // call don't show as a change.
    if (_lastViewedCount == -1) {
        _lastViewedCount = CommonCount();
    }
    return _lastViewedCount;
}

void UserEstate2Battlepass::InitLastViewedCount() { LastViewedCount(); }

void UserEstate2Battlepass::SetViewed() { _lastViewedCount = CommonCount(); }

bool UserEstate2Battlepass::WasBookTutor() const { return WasPassPointerShown(BOOK_TUTOR); }

bool UserEstate2Battlepass::WasTreasureTutor() const { return WasPassPointerShown(TREASURE_TUTOR); }

void UserEstate2Battlepass::SaveBookTutor() { SavePassPointerShown(BOOK_TUTOR); }

void UserEstate2Battlepass::SaveTreasureTutor() { SavePassPointerShown(TREASURE_TUTOR); }

void UserEstate2Battlepass::CheckTreasury()
{
    if (!NeedShowTreasury) {
        return;
    }
    // Cleared before anything is shown, so one request leads to one pointer or window.
    NeedShowTreasury = false;
    if (!WasTreasureTutor()) {
        // Saved before the hand is created, so this pointer gets a single try even when the HUD
        // has no button to point at.
        SaveTreasureTutor();
        PointAtPassButton(&HudContent::btnEstatePass, nullptr);
        return;
    }
    WindowsController* windows = Game::Windows();
    const bool shown = windows != nullptr && dynamic_cast<EstateTreasuryWindow*>(windows->CurrentScreen.Value().Get()) != nullptr;
    if (!shown) {
        EstateTreasuryWindow::Of();
    }
}

void UserEstate2Battlepass::CheckBook()
{
    if (!NeedShowBook) {
        return;
    }
    NeedShowBook = false;
    // Until the button is tapped under the hand, each request points at it again instead of
    // opening the book. The tap callback captures nothing, so it does not need this pass to be
    // alive.
    if (WasBookTutor()) {
        PuzzleBookWindow::Of();
        return;
    }
    // Unlike the treasury's, the book's pointer counts as shown only once tapped.
    PointAtPassButton(&HudContent::btnEstateBook, [] { SavePassPointerShown(BOOK_TUTOR); });
}
