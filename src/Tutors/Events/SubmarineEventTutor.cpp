/*
 * Decides when a submarine tutorial is due and runs the lesson on a collected item. StartItemTutor
 * sets a collect callback on the run's controller, and OnItemCollect reacts to the first item of
 * the wanted kind by pausing the run and showing the text. Closing that text ends the tutorial,
 * resumes the run and checks for further tutorials. The two methods share _itemShown, which is
 * cleared for each run and set at the first match.
 */
#include "Tutors/Events/SubmarineEventTutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"

std::string SubmarineEventTutor::HEAD() { return "head_" + SubmarineEventController::EVENT_NAME(); }

bool SubmarineEventTutor::NeedTutor(std::string_view key, std::initializer_list<std::string_view> needed)
{
    if (WasKey(key)) {
        return false;
    }
    // An empty list passes at once, as for the first run's tutorial. With sub_1_tut set and
    // sub_2_tut not, the boost tutorial is refused at its second prerequisite.
    for (std::string_view prerequisite : needed) {
        if (!WasKey(prerequisite)) {
            return false;
        }
    }
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->CurrentSubmarine() != nullptr && (event->IsCanActivate() || event->IsActive());
}

bool SubmarineEventTutor::IsCanPlay()
{
    const auto event = GlobalMiniGames::GlobalSubmarine();
    return event != nullptr && event->IsCanPlay();
}

bool SubmarineEventTutor::IsPartyRun(const SubmarineGameWindow& win)
{
    // A run without a controller gives null here and counts as not a party run.
    return dynamic_cast<const PartySubmarineGameController*>(win.GameController()) != nullptr;
}

LineTutorWindow* SubmarineEventTutor::ShowText(
    std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha)
{
    return MiniGameEventTutor::ShowText(HEAD(), key, align, std::move(onClose), backAlpha);
}

void SubmarineEventTutor::StartItemTutor(SubmarineGameWindow& win, ItemKind kind, std::string key)
{
    CloseHand();
    _itemShown = false;
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr) {
        return;
    }
    const engine::Handle<SubmarineGameWindow> run(&win);
    // The kind and the key are captured by value because the callback outlives this call.
    controller->SetOnCollectCallback(Guard([this, run, kind, key](SubmarineGameItem& item) {
        if (SubmarineGameWindow* window = run.Get()) {
            OnItemCollect(item, *window, kind, key);
        }
    }));
}

void SubmarineEventTutor::OnItemCollect(SubmarineGameItem& item, SubmarineGameWindow& win, ItemKind kind, const std::string& key)
{
    SubmarineGameController* controller = win.GameController();
    if (controller == nullptr || !kind(item.ItemType()) || _itemShown || HasLiveHand()) {
        return;
    }
    // Set before the text opens, so further items of this kind start no second lesson in the same
    // run.
    _itemShown = true;
    controller->SetPause(true);
    // Captured apart from the tutorial, so the run can be resumed even when AfterAll has ended the
    // tutorial.
    const engine::Handle<SubmarineGameController> game(controller);
    LineTutorWindow* text = ShowText(key, TutorAlign::TopRight, Guard([this, game] {
        AfterAll();
        // The tutorial may be gone now: only what was captured is used.
        if (SubmarineGameController* resumed = game.Get()) {
            resumed->SetPause(false);
        }
        CheckTutors();
    }),
        CLEAR_BACK);
    if (text != nullptr) {
        CreateHand(&text->GetTransform(), &item.GetTransform(), true);
    }
}
