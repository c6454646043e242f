/*
 * Runs one tutorial page at a time over the contest's windows. Open creates the page through Init,
 * which writes the text, places the bubble and lets BorrowForStep take the controls the step
 * needs. A step then ends either in OnNextClick, which raises TutorPVP::Step and runs Init again
 * on this same window, or in Close, which resolves the promise handed out by Of. Both go through
 * ClearTutor, which must run while TutorPVP::Step still holds the step that is ending.
 */
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticData.h"
#include "Tutors/TutorPVP.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

engine::GameObject* PvpTutorObjectOf(const engine::Component* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

} // namespace

engine::Promise<void> PVPAirshipWindowTutor::Of(PvpAirshipWindow* window) { return Open(nullptr, window); }

engine::Promise<void> PVPAirshipWindowTutor::Of(PvpRatingWindow* window) { return Open(window, nullptr); }

// Each Of passes one window and null for the other. Step 1 borrows from the rating window and
// steps 2 to 4 from the airship window; when the one needed is null, the page shows its text and
// bubble but borrows nothing.
engine::Promise<void> PVPAirshipWindowTutor::Open(PvpRatingWindow* rating, PvpAirshipWindow* airship)
{
    WindowsController* windows = Game::Windows();
    PVPAirshipWindowTutor* tutor = windows != nullptr
        ? windows->ScreenChange<PVPAirshipWindowTutor>(
              false, [&](PVPAirshipWindowTutor& made) { made.Init(rating, airship); }, false)
        : nullptr;
    if (tutor == nullptr) {
        GameLogger::warning("[PVPAirshipWindowTutor] The window did not open");
        // A resolved promise lets a waiting caller go on at once, since no page will ever close
        // for it.
        return engine::Promise<void>::Resolved();
    }
    return tutor->closePromise;
}

// The bubble's places are the children of "BubblePos", one per step.
void PVPAirshipWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* pers = WindowLayout::Node(root, "Pers")) {
        Pers = &engine::RectTransform::Ensure(*pers);
    }
    if (engine::GameObject* bubble = WindowLayout::Node(root, "Bubble")) {
        Bubble = &engine::RectTransform::Ensure(*bubble);
    }
    if (engine::GameObject* backClose = WindowLayout::Node(root, "BackClose")) {
        BackClose = backClose->GetComponent<engine::Button>();
    }
    if (BackClose) {
        _backClose = TutorWindowParts::CloseOnClick(BackClose->OnClick(), *this);
    }
    Back = WindowLayout::Node(root, "Back");
    BackBtn = WindowLayout::Node(root, "BackBtn");
    nextBtn = WindowLayout::ButtonAt(root, "nextBtn");
    Text = WindowLayout::TextAt(root, "Text");
    if (engine::GameObject* places = WindowLayout::Node(root, "BubblePos")) {
        // The children's order in the layout decides which place belongs to which step: the first
        // child serves step 1.
        for (engine::GameObject* place : places->Children()) {
            BubblePos.emplace_back(&engine::RectTransform::Ensure(*place));
        }
    }
    skeletonGraphic = TutorWindowParts::AttachBubbleSkeleton(WindowLayout::Node(root, "skeletonGraphic"));
}

void PVPAirshipWindowTutor::Init(PvpRatingWindow* rating, PvpAirshipWindow* airship)
{
    ratingWindow = rating;
    airWindow = airship;
    const int step = TutorPVP::Step;
    // A step shown in place loads the character again: the previous one goes.
    if (Pers) {
        Utils::RemoveAllChilds(Pers->GetGameObject());
        CharacterLoader::LoadFemale(&Pers->GetGameObject()).Done();
    }
    // Step 3 reads the key "pvp_2_tutor_text_3". On the last step ShowDeliveryTime writes the text
    // once more with the time filled in.
    WindowLayout::SetText(Text, Game::Localize(TEXT_KEY_PREFIX + std::to_string(step)));
    if (ButtonText* next = nextBtn.Get()) {
        next->SetText(Game::Localize("tutor_continue"));
        // This has to come before BorrowForStep, which adds the listener for the new step. Cleared
        // afterwards, the button would do nothing; not cleared at all, it could keep clicks from
        // before.
        next->onClick().Clear();
    }
    PlaceBubble(step);
    if (BackClose) {
        BackClose->SetEnabled(false);
    }
    BorrowForStep(step);
    // When Init runs again for the next step, the previous page's animation may still be playing,
    // so it ends before a new one starts. The new one starts last because BorrowForStep can still
    // change the text.
    anim.Kill();
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
}

void PVPAirshipWindowTutor::PlaceBubble(int step)
{
    // Step 1 gives place 0 and step 5 place 4. Step 0 would wrap round to a huge unsigned number,
    // which is why the step itself is checked as well. Without a usable place the bubble stays
    // where it was and Init carries on.
    const std::size_t place = static_cast<std::size_t>(step - FIRST_STEP);
    if (step < FIRST_STEP || place >= BubblePos.size() || !BubblePos[place] || !Bubble) {
        GameLogger::warning("[PVPAirshipWindowTutor] No bubble place for step " + std::to_string(step));
        return;
    }
    engine::Transform& bubble = Bubble->GetGameObject().GetTransform();
    Bubble->GetGameObject().SetParent(&BubblePos[place]->GetGameObject(), false);
    // With the new parent set, a zero offset and unit scale put the bubble exactly on its place,
    // whatever offset and scale it had before.
    bubble.SetLocalPosition({0, 0, 0});
    bubble.SetLocalScale({1, 1, 1});
}

void PVPAirshipWindowTutor::BorrowForStep(int step)
{
    PvpRatingWindow* rating = ratingWindow.Get();
    PvpAirshipWindow* airship = airWindow.Get();
    ButtonText* next = nextBtn.Get();
    // Steps 1 and 4 have no continue button: there the player has to press the borrowed load or
    // send button.
    const bool nextShown = step == 2 || step == 3 || step == LAST_STEP;
    if (next != nullptr) {
        next->GetGameObject().SetActive(nextShown);
    }
    switch (step) {
    case 1:
        if (rating != nullptr) {
            _borrowed.Borrow(PvpTutorObjectOf(rating->btnLoad.Get()), *this);
            // The load button's own listeners are not cleared here, unlike those of the send
            // button in SEND_STEP. Closing this page is added to them.
            CloseOnBorrowedClick(rating->btnLoad.Get());
        }
        break;
    case 2:
    case 3:
        if (airship != nullptr) {
            _borrowed.Borrow(PvpTutorObjectOf(step == 2 ? airship->ItemsOnAir.Get() : airship->CapasityTitle.Get()), *this,
                step == 2);
        }
        if (next != nullptr) {
            _clicks.Add(next->onClick().Subscribe([this](engine::Unit) { OnNextClick(); }));
        }
        break;
    case SEND_STEP:
        if (airship != nullptr) {
            _borrowed.Borrow(PvpTutorObjectOf(airship->ItemsOnAir.Get()), *this);
            _borrowed.Borrow(PvpTutorObjectOf(airship->SendBtn.Get()), *this);
            if (ButtonText* send = airship->SendBtn.Get()) {
                // For this page the click should only close the tutorial, so the button's own
                // listeners are dropped. They are not kept anywhere here, which is why ClearTutor
                // has to call Setup on the airship window.
                send->onClick().Clear();
                CloseOnBorrowedClick(send);
            }
        }
        break;
    case LAST_STEP:
        ShowDeliveryTime();
        if (next != nullptr) {
            CloseOnBorrowedClick(next);
        }
        break;
    default:
        break;
    }
}

void PVPAirshipWindowTutor::CloseOnBorrowedClick(ButtonText* button)
{
    if (button != nullptr) {
        _clicks.Add(TutorWindowParts::CloseOnClick(button->onClick(), *this));
    }
}

void PVPAirshipWindowTutor::ShowDeliveryTime()
{
    // Without static data or an offer the text shows a time of zero.
    const PVPOfferFair* offer = Game::Static != nullptr ? Game::Static->PVPOffer.get() : nullptr;
    const std::string time = TextFormatting::GetCharNumericTime(offer != nullptr ? offer->AirshipDeliveryTime : 0, true);
    WindowLayout::SetText(Text, Game::Localize(TEXT_KEY_PREFIX + std::to_string(LAST_STEP), {time}));
}

void PVPAirshipWindowTutor::OnNextClick()
{
    // The clean-up must come before the step is raised, because ClearTutor compares TutorPVP::Step
    // with SEND_STEP. Raised first, leaving step 3 would already look like leaving step 4.
    ClearTutor();
    ++TutorPVP::Step;
    Init(ratingWindow.Get(), airWindow.Get());
}

// A click added to a borrowed button ends here too, so a later click never reaches this window.
// The send button gets its own action back: it sends what the player loaded once the page is gone.
void PVPAirshipWindowTutor::ClearTutor()
{
    _clicks.Clear();
    _borrowed.GiveBack();
    // Setup comes after GiveBack, so that it works on a send button that is back in its own
    // window.
    if (PvpAirshipWindow* airship = TutorPVP::Step == SEND_STEP ? airWindow.Get() : nullptr) {
        airship->Setup();
    }
}

void PVPAirshipWindowTutor::Close()
{
    anim.Kill();
    // The controls go back before the promise resolves, so whoever waits on it finds the window
    // below with its own controls again.
    ClearTutor();
    Utils::ResolveOnce(closePromise);
    AbstractWindow::Close();
}
