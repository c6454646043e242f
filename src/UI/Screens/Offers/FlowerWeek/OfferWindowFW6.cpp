/*
 * Adapts the base flower-week window to the sixth event and adds a reward decor, a page type of
 * its own and a start tutorial. OnAwake finds the decor's place, and Init fills it after the base
 * has set itself up. The start tutorial is then requested from the offer, and again after a
 * successful SpeedUp. The offer is looked up anew for each use, so a missing one merely skips the
 * step.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6.h"

#include "Core/Sound/SoundManager.h"
#include "Static/Entities/Entity.h"
#include "Tutors/Events/FW6Tutor.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/FlowerWeek/FW6FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW6Page.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

UserOfferFlowers* OfferWindowFW6::OfferFW() const { return OfferFW6(); }

// Keeps the event's own type for the callers here that need it; OfferFW returns the same pointer
// as the base type. Null without a user or offers.
UserOfferFlowers6* OfferWindowFW6::OfferFW6() const
{
    return Game::User != nullptr && Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserOfferFlowers6>().get()
                                                                   : nullptr;
}

void OfferWindowFW6::OnAwake()
{
    // Without this node the handle stays empty and SetDecorGraphic does nothing. It is filled
    // before the base's OnAwake, so code reached from there can already use it.
    if (engine::GameObject* decor = WindowLayout::Node(GetGameObject(), "rewardDecor")) {
        rewardDecor = engine::Handle<engine::RectTransform>(&engine::RectTransform::Ensure(*decor));
    }
    OfferWindowFW2::OnAwake();
}

OfferWindowFW2Page& OfferWindowFW6::AttachPage(engine::GameObject& node)
{
    // Reuses a page already on the node, so a second call does not add another. With this type,
    // the base page's virtual calls reach the overrides for the reward title and click sound.
    auto* page = node.GetComponent<OfferWindowFW6Page>();
    return page != nullptr ? *page : node.AddComponent<OfferWindowFW6Page>();
}

engine::Promise<void> OfferWindowFW6::WindowTutor(std::function<void()> onStart)
{
    return RunWindowTutor(std::move(onStart),
        {{"fw6_tutor_window_1", 0}, {"fw2_tutor_window_2", 1}, {"fw2_tutor_window_3", 2}, {"fw2_tutor_window_4", 3},
            {"fw2_tutor_window_5", -1}, {"fw2_tutor_window_6", 4}, {"offer_ny2_tut_10", -1}},
        [](const std::string& key) { return FW6Tutor::ShowDialogue(key, true, std::nullopt, true, true, false); });
}

void OfferWindowFW6::Init()
{
    OfferWindowFW2::Init();
    SetDecorGraphic();
    TryShowChapterStartTutor();
}

void OfferWindowFW6::SetupTutorButton()
{
    OfferWindowFW2::SetupTutorButton([] { return FW6FrameTutor::Of(); });
}

void OfferWindowFW6::PlaySoundAfterGetReward()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNySockChange();
    }
}

engine::Promise<void> OfferWindowFW6::ShowTutorDialogues(int chapter) { return FW6Tutor::TutorWindowByTask(chapter); }

// Makes the same tutor call as ShowTutorDialogues, so only the chapter number passed in tells the
// two apart.
engine::Promise<void> OfferWindowFW6::ShowStartTutorDialogues(int chapter) { return FW6Tutor::TutorWindowByTask(chapter); }

void OfferWindowFW6::SpeedUp()
{
    // The refresh may finish after the window is gone, hence the handle. On failure the error is
    // dropped and no start tutorial is requested.
    engine::Handle<OfferWindowFW6> self(this);
    SpeedUpAndRefresh().Done(
        [self] {
            if (OfferWindowFW6* window = self.Get()) {
                window->TryShowChapterStartTutor();
            }
        },
        [](const std::exception_ptr&) {});
}

void OfferWindowFW6::SetDecorGraphic()
{
    // The week is fixed by DECOR_WEEK, so the decor does not depend on which week is open.
    const UserOfferFlowers6* offer = OfferFW6();
    const UserOfferFlowersWeek* week = offer != nullptr ? offer->GetWeekById(DECOR_WEEK) : nullptr;
    engine::RectTransform* place = rewardDecor.Get();
    // Without week 4 or its reward entity the place stays empty.
    if (week == nullptr || week->RewardEntities.empty() || week->RewardEntities.front() == nullptr || place == nullptr) {
        return;
    }
    // An entity whose asset name is "vase" would load "vase_window".
    const std::string path = week->RewardEntities.front()->ContentAssetName() + DECOR_SUFFIX;
    IconPlacer::InstantiateEntityIconInsideRect(*place, path, 1, DECOR_BORDER, DECOR_ANIMATION, true).Done();
}

void OfferWindowFW6::TryShowChapterStartTutor()
{
    // Whether a tutorial is due is not checked here but left to the offer. A failed tutorial is
    // ignored and the window carries on.
    if (UserOfferFlowers6* offer = OfferFW6()) {
        offer->ShowStartTutor().Done([] {}, [](const std::exception_ptr&) {});
    }
}
