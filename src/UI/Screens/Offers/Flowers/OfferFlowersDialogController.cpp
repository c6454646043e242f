/*
 * Plays the due dialogues of the flower weeks one after another and records each with the offer.
 * CheckStartEndDialogs chains the checks, Check asks the offer whether a dialogue is due, and
 * RunDialogs plays its clips. The window cannot be closed during a run, and a flag keeps runs from
 * overlapping. The chain's callbacks hold a plain this pointer, so they test a weak reference to
 * _alive before using it.
 */
#include "UI/Screens/Offers/Flowers/OfferFlowersDialogController.h"

#include "Tutors/Events/FlowersTutor.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "Utils/Utils.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Speaker { Girl, Player };

// Who speaks each dialogue of a week's side, in order; none for other weeks.
std::vector<Speaker> SpeakersOf(int week, bool isEnd)
{
    using enum Speaker;
    switch (week) {
    case 1:
        return isEnd ? std::vector{Player} : std::vector<Speaker>{};
    case 2:
    case 3:
        return {Girl};
    case 4:
        return isEnd ? std::vector{Girl, Player, Girl, Girl} : std::vector{Girl, Girl};
    default:
        return {};
    }
}

// The order of the checks; week 1 has no start side.
constexpr std::array<std::pair<int, bool>, 7> CHECKS{
    {{1, true}, {2, false}, {2, true}, {3, false}, {3, true}, {4, false}, {4, true}}};

} // namespace

// Shared by all checks of one run, so a callback taken by one check is gone for the later ones.
struct OfferFlowersDialogController::Run {
    Callback AfterEnd;
};

OfferFlowersDialogController::OfferFlowersDialogController(AbstractWindow* win, std::shared_ptr<UserOfferFlowers> userOffer)
    : _win(win), _userOffer(std::move(userOffer))
{
}

engine::Promise<void> OfferFlowersDialogController::CheckStartEndDialogs(Callback afterEndCallback)
{
    // A call made while disabled or during a run resolves at once, and its callback is dropped
    // without being called.
    if (_disabled || _alreadyStarted) {
        return engine::Promise<void>::Resolved();
    }
    _alreadyStarted = true;
    SetCanClose(false);
    auto run = std::make_shared<Run>(Run{std::move(afterEndCallback)});
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    const std::weak_ptr<bool> alive = _alive;
    // Each check waits for the one before it, and the offer is asked when its turn comes, so the
    // answer reflects dialogues saved earlier in the run.
    for (const auto& [week, isEnd] : CHECKS) {
        chain = chain.Then([this, alive, run, week = week, isEnd = isEnd] {
            return alive.expired() ? engine::Promise<void>::Resolved() : Check(run, week, isEnd);
        });
    }
    // A failed dialogue still ends the run, so the window can close again.
    engine::Promise<void> done;
    // Used for success and failure alike. The promise is resolved even when the controller is
    // gone, so a waiting caller is not left hanging; the controller's own state is touched only
    // while it lives.
    const auto finish = [this, alive, done] {
        if (!alive.expired()) {
            _alreadyStarted = false;
            SetCanClose(true);
        }
        Utils::ResolveOnce(done);
    };
    chain.Done(finish, [finish](const std::exception_ptr&) { finish(); });
    return done;
}

engine::Promise<void> OfferFlowersDialogController::Check(const std::shared_ptr<Run>& run, int week, bool isEnd)
{
    if (_userOffer == nullptr || !_userOffer->IsNeedDialog(week, isEnd)) {
        return engine::Promise<void>::Resolved();
    }
    // This copy keeps the offer alive until the dialogue is saved, even if the controller is
    // destroyed while the clips play.
    const std::shared_ptr<UserOfferFlowers> offer = _userOffer;
    return RunDialogs(week, isEnd).Then([offer, run, week, isEnd] {
        // Saving waits for the last clip, so a dialogue that fails midway is not recorded.
        offer->SaveDialog(week, isEnd);
        if (isEnd && run->AfterEnd) {
            // The callback is emptied before it is called, so it runs at most once per run: if the
            // end sides of weeks 2 and 3 are both due, it follows week 2.
            const Callback callback = std::exchange(run->AfterEnd, nullptr);
            callback();
        }
    });
}

engine::Promise<void> OfferFlowersDialogController::RunDialogs(int week, bool isEnd)
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    const std::string prefix = std::string(isEnd ? "fw_dialog_end_" : "fw_dialog_start_") + std::to_string(week) + "_";
    int number = 0;
    // Keys are numbered from 1 in speaking order: the end of week 4 plays "fw_dialog_end_4_1" to
    // "fw_dialog_end_4_4", the second by the player. A side without speakers gives a resolved
    // chain, and Check still saves it.
    for (const Speaker speaker : SpeakersOf(week, isEnd)) {
        const std::string key = prefix + std::to_string(++number);
        chain = chain.Then([speaker, key] {
            return speaker == Speaker::Girl ? FlowersTutor::RunFlowerGirlTutorClip(key, {}, false)
                                            : FlowersTutor::RunPersTutorClip(key);
        });
    }
    return chain;
}

void OfferFlowersDialogController::SetCanClose(bool canClose)
{
    // The window may be gone before the run ends, so its handle is checked each time.
    if (AbstractWindow* window = _win.Get()) {
        window->CanClose.SetValue(canClose);
    }
}
