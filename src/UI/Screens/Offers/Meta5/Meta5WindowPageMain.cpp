/*
 * Runs the scene page of the fifth event's window. AfterInit binds the nodes and the click, then
 * SetupWindow derives a stage from the offer and shows everything that belongs to it. MoveTo later
 * carries the scene to a new stage as one promise chain, with input locked while the layers
 * animate. Offer and task are read afresh from the window class in each method, and delayed
 * callbacks reach the page through a handle because it may be gone by then.
 */
#include "UI/Screens/Offers/Meta5/Meta5WindowPageMain.h"

#include "Game.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageMain.h"
#include "UI/Screens/Offers/MetaRewardItem.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Story/UserStory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

// Swallows a failure to create the hand: the page then simply works without one.
void Meta5Ignore(const std::exception_ptr&) {}

// Names the resting pose of a stage, for example "st_2" for stage 2.
std::string Meta5Idle(int stage) { return Meta5WindowPageMain::ANIM_PREF + std::to_string(stage); }

} // namespace

void Meta5WindowPageMain::FindFields()
{
    engine::GameObject& root = GetGameObject();
    goToButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "goToButton"));
    rewardTooltip = WindowLayout::Node(root, "rewardTooltip");
    replicaBubble = WindowLayout::Node(root, "replicaBubble");
    producerReplica = WindowLayout::TextAt(root, "producerReplica");
    backAnim = engine::Handle<engine::SkeletonGraphic>(
        SkeletonGraphicPlay::Attach(WindowLayout::Node(root, "backAnim"), SCENE_SKELETON));
    producerAnim = engine::Handle<engine::SkeletonGraphic>(
        SkeletonGraphicPlay::Attach(WindowLayout::Node(root, "producerAnim"), SCENE_SKELETON));
    framesAnim = engine::Handle<engine::SkeletonGraphic>(
        SkeletonGraphicPlay::Attach(WindowLayout::Node(root, "framesAnim"), SCENE_SKELETON));
    rewardAlarm = WindowLayout::Node(root, "rewardAlarm");
}

void Meta5WindowPageMain::AfterInit()
{
    // Must come first: the click subscription, the hint and SetupWindow all read the fields bound
    // here.
    FindFields();
    if (BasicButton* button = goToButton.Get()) {
        // The callback captures a handle instead of `this` and looks the page up on each click, so
        // a destroyed page is skipped.
        const engine::Handle<Meta5WindowPageMain> self(this);
        _subscriptions.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta5WindowPageMain* page = self.Get()) {
                page->ClickGoTo();
            }
        }));
    }
    if (rewardTooltip != nullptr) {
        Meta6WindowPageMain::SetupRewardHint(
            *rewardTooltip, Game::Localize("meta5_reward_tooltip"), MetaRewardItem::HINT_MAX_WIDTH);
    }
    SetupWindow();
}

void Meta5WindowPageMain::SetupWindow()
{
    const auto offer = StoryOfferMeta5Window::OfferMeta();
    const UserStoryOfferMeta5Task* current = StoryOfferMeta5Window::CurrentTask();
    const bool allComplete = offer == nullptr || offer->IsAllComplete();
    // The stage is the number of tasks already done. A current task with id 3 gives stage 2, and
    // five finished tasks out of five give stage 5. With no offer or no current task it is 0. This
    // relies on task ids running from 1 in task order.
    const int stage = allComplete ? (offer != nullptr ? static_cast<int>(offer->OrderedTasks().size()) : 0)
                                  : (current != nullptr ? current->Id - 1 : 0);
    for (engine::SkeletonGraphic* layer : {backAnim.Get(), producerAnim.Get(), framesAnim.Get()}) {
        PlayAnim(layer, Meta5Idle(stage), true);
    }
    // A tween still running would overwrite the zero scale set next, so it is stopped first.
    _bubbleTween.Kill();
    if (replicaBubble != nullptr) {
        replicaBubble->GetTransform().SetLocalScale({0, 0, 0});
    }
    // allComplete is also true when there is no offer, so testing it first guards the uses of
    // offer here and in the hand's condition below.
    if (!allComplete && current != nullptr && !current->IsActive() && offer->WasTutor()) {
        ShowProducerReplica(offer->progressCount());
    }
    const ::UserStory* story = current != nullptr ? current->UserStory() : nullptr;
    const bool islandStarted = story != nullptr && story->StoryProgress.IsActiveIsland();
    // The hand points at the button only while there is somewhere to go: the current island is not
    // started and no task is active.
    if (!allComplete && current != nullptr && !islandStarted && !offer->AnyTaskActive()) {
        CreateHand();
    }
    // True only permits the mark; SetAlarm still hides it unless some task is active.
    SetAlarm(true);
}

void Meta5WindowPageMain::CreateHand()
{
    BasicButton* button = goToButton.Get();
    if (button == nullptr) {
        return;
    }
    const engine::Handle<Meta5WindowPageMain> self(this);
    // The hand arrives through a promise, so the page may be destroyed, or another hand stored,
    // before the callback runs.
    TutorHand::CreateHandUI(&button->GetGameObject().GetTransform(), 0.0f)
        .Done(
            [self](const engine::Handle<TutorHand>& hand) {
                Meta5WindowPageMain* page = self.Get();
                if (page == nullptr) {
                    // With the page gone nobody else would close this hand, so it is closed here.
                    if (TutorHand* orphan = hand.Get()) {
                        orphan->Close();
                    }
                    return;
                }
                if (!hand) {
                    return;
                }
                // SetupWindow can ask for a hand more than once. The newest one stays and the
                // earlier one is closed, unless both handles name the same hand.
                if (TutorHand* previous = page->tutorHand.Get(); previous != nullptr && previous != hand.Get()) {
                    previous->Close();
                }
                page->tutorHand = hand;
            },
            Meta5Ignore);
}

void Meta5WindowPageMain::ScaleBubble(float from, float to)
{
    // Only one tween may write the bubble's scale, so a new one replaces whatever is running.
    _bubbleTween.Kill();
    if (replicaBubble == nullptr) {
        return;
    }
    engine::Transform& transform = replicaBubble->GetTransform();
    transform.SetLocalScale({from, from, from});
    // Both lambdas refer to the bubble's transform directly, which is why the tween is linked to
    // the bubble's life token below: it must not run on after the bubble is destroyed.
    _bubbleTween = engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, {to, to, to}, bubbleFadeDuration);
    _bubbleTween.SetLink(replicaBubble->LifeToken());
}

void Meta5WindowPageMain::ShowProducerReplica(int id)
{
    WindowLayout::SetText(producerReplica, Game::Localize("meta5_producer_replica" + std::to_string(id)));
    ScaleBubble(0, 1);
}

void Meta5WindowPageMain::HideProducerReplica()
{
    if (replicaBubble != nullptr) {
        // Shrinks from the present scale, not from 1. A bubble caught half grown at 0.5 goes from
        // 0.5 to 0 without a jump, and a hidden one stays at 0.
        ScaleBubble(replicaBubble->GetTransform().LocalScale().x, 0);
    }
}

void Meta5WindowPageMain::SetAlarm(bool state)
{
    const auto offer = StoryOfferMeta5Window::OfferMeta();
    // Called with true, this also refreshes the mark, since the offer is asked again each time.
    WindowLayout::SetActive(rewardAlarm, state && offer != nullptr && offer->AnyTaskActive());
}

void Meta5WindowPageMain::SetControlsVisibility(bool visible)
{
    WindowLayout::SetActive(goToButton ? &goToButton->GetGameObject() : nullptr, visible);
    WindowLayout::SetActive(producerAnim ? &producerAnim->GetGameObject() : nullptr, visible);
}

engine::Promise<void> Meta5WindowPageMain::PlayAnim(engine::SkeletonGraphic* source, const std::string& animName, bool loop)
{
    return SkeletonGraphicPlay::Play(source, animName, loop);
}

void Meta5WindowPageMain::ClickGoTo()
{
    const auto offer = StoryOfferMeta5Window::OfferMeta();
    // A waiting reward has to be taken before travelling on: the click only shows a text at the
    // button and leaves the window open.
    if (offer != nullptr && offer->AnyTaskActive()) {
        if (BasicButton* button = goToButton.Get()) {
            Utils::ShowFloatingText(button->GetTransform(), Game::Localize("get_reward_title"));
        }
        SetAlarm(true);
        return;
    }
    // Taken before the window closes. After Close only the locals offer and current are used, so
    // the jump to the map does not depend on this page still existing.
    UserStoryOfferMeta5Task* current = StoryOfferMeta5Window::CurrentTask();
    if (StoryOfferMeta5Window* window = MetaWindow.Get()) {
        window->Close();
    }
    if (offer != nullptr && !offer->IsAllComplete() && current != nullptr) {
        StoryMapWindow::Of(current->UserStory(), true);
    }
}

engine::Promise<void> Meta5WindowPageMain::Advance(const engine::Handle<engine::SkeletonGraphic>& layer, int stage)
{
    // Stage 3 plays "st_2-3" and then loops "st_3". The stage must be at least 1, as the name
    // starts from the one before it.
    const std::string transit = ANIM_PREF + std::to_string(stage - 1) + "-" + std::to_string(stage);
    return PlayAnim(layer.Get(), transit, false).Then([layer, stage] {
        // The loop's own promise is not returned, so Advance resolves as soon as the idle pose
        // starts.
        SkeletonGraphicPlay::Play(layer.Get(), Meta5Idle(stage), true);
    });
}

engine::Promise<void> Meta5WindowPageMain::MoveTo(int stage)
{
    // The order matters: bubble, mark and button go away first, then input is locked, the frames
    // advance, and the background follows once they are done.
    HideProducerReplica();
    SetAlarm(false);
    WindowLayout::SetActive(goToButton ? &goToButton->GetGameObject() : nullptr, false);
    // Paired with the unlock in Finally below, which runs whether the animations succeed or fail.
    // Steps that must block input belong before it; the stage tutor comes after it and needs
    // input.
    MetaStoryOfferSteps::LockInput(LOCK_KEY, true);
    const engine::Handle<Meta5WindowPageMain> self(this);
    return Utils::Wait(MOVE_PAUSE_SECONDS)
        .Then([self, stage] {
            Meta5WindowPageMain* page = self.Get();
            // If the page is gone, a resolved promise keeps the chain moving towards the unlock.
            return page != nullptr ? page->Advance(page->framesAnim, stage) : engine::Promise<void>::Resolved();
        })
        .Then([self, stage] {
            Meta5WindowPageMain* page = self.Get();
            if (page == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return page->Advance(page->backAnim, stage).Then([self, stage] {
                if (Meta5WindowPageMain* advanced = self.Get()) {
                    // The producer has no transit of its own here and switches straight to the new
                    // idle pose when the background has finished.
                    advanced->PlayAnim(advanced->producerAnim.Get(), Meta5Idle(stage), true);
                }
            });
        })
        .Finally([] { MetaStoryOfferSteps::LockInput(LOCK_KEY, false); })
        .Then([self, stage] {
            // The button and the producer stay hidden while the stage's tutor is shown; the last
            // step brings them back once its promise resolves.
            if (Meta5WindowPageMain* page = self.Get()) {
                page->SetControlsVisibility(false);
            }
            const auto offer = StoryOfferMeta5Window::OfferMeta();
            return offer != nullptr ? offer->PlayStageTutor(stage) : engine::Promise<void>::Resolved();
        })
        .Then([self, stage] {
            if (Meta5WindowPageMain* page = self.Get()) {
                // The replica is chosen by the stage just reached, so stage 3 reads
                // "meta5_producer_replica3".
                page->ShowProducerReplica(stage);
                page->SetAlarm(true);
                page->SetControlsVisibility(true);
            }
        });
}

void Meta5WindowPageMain::OnDestroy()
{
    _subscriptions.Dispose();
    _bubbleTween.Kill();
    // Closes the hand already stored; one that arrives later is closed by CreateHand's callback,
    // which finds no page.
    if (TutorHand* hand = tutorHand.Get()) {
        hand->Close();
    }
}
