/*
 * Dresses the party's waiting guests, one clothes task at a time. Init chooses the task, wires the
 * buttons and the coupon counter and builds the row of faces; TaskClick makes a task the current
 * one, and UpdateVisual repaints from Task and IsPremium. Apply compares the price with the user's
 * items and either opens the salon game or starts PlayDressing, which locks input, dresses the
 * guest and plays the effects. ApplyPromise tells the first tutorial when that show is over. Steps
 * that run after a wait hold a handle to the window and test it, because the window may be gone by
 * then.
 */
#include "UI/Screens/Party/PartyDressWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/PartyProgressBar.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/BeautySaloonPlayWindow.h"
#include "UI/Screens/Party/Guests/PartyGuestAvatar.h"
#include "UI/Screens/Party/Pass/PartyBuyPremiumPersonalWindow.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Party/GuestSpineHelper.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The party's own colour, as its items have.
constexpr std::string_view DRESS_OUTFIT_KIND = "party";
constexpr std::string_view DRESS_GUEST_KIND = "guest";
constexpr float DRESS_HAND_FROM_THE_LEFT = 90.0f;

// Null both when the node is missing and when it has no RectTransform.
engine::RectTransform* DressFigureHolder(const engine::Handle<engine::GameObject>& node)
{
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

// Dressing, the upgrade and the first tutorial's pause share this lock name, and an Unlock has to
// use the name its Lock was given.
constexpr const char* DRESS_LOCK = "PartyDressWindow";
constexpr float POP_TIME = 0.3f;
constexpr float FACE_SPACING = 16;

void Show(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Switches the whole game object of the component, so its children appear and vanish with it.
template <class C>
void Show(const engine::Handle<C>& component, bool shown)
{
    if (component) {
        component->GetGameObject().SetActive(shown);
    }
}

engine::Tween ScaleFromZero(engine::Transform& transform, engine::Vector3 to, float duration)
{
    // Zero is set at once and not left to the tween, or the object could be seen at full size
    // before the tween's first step.
    transform.SetLocalScale({});
    return TweenUtils::ScaleTo(transform, to, duration);
}

// A missing controller counts as an animation that has already ended, so the chains built on this
// go on without the art.
engine::Promise<void> Play(AbstractAnimationController* controller, const char* animation, bool loop = false)
{
    return controller != nullptr ? controller->Play(animation, loop) : engine::Promise<void>::Resolved();
}

void RebuildLayout(engine::GameObject& node) { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(node)); }

// Rejecting with this makes a promise chain skip its remaining Then steps, which would otherwise
// work on a destroyed window.
std::exception_ptr Gone() { return std::make_exception_ptr(std::runtime_error("the dressing window is gone")); }

// A task only points to its guest. Searching the party's list for the same address gives a shared
// owner that keeps the guest alive through delayed steps; a guest of some other party gives null.
std::shared_ptr<PartyGuest> GuestOf(const std::shared_ptr<UserStoryOfferParty>& party, const GuestTask* task)
{
    if (party == nullptr || task == nullptr) {
        return nullptr;
    }
    for (const auto& guest : party->AllGuests) {
        if (guest.get() == task->PartyGuest) {
            return guest;
        }
    }
    return nullptr;
}

} // namespace

// The task may be null, in which case Init looks for a waiting guest itself.
PartyDressWindow* PartyDressWindow::Of(std::shared_ptr<GuestTask> task)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<PartyDressWindow>(
                                  false, [task](PartyDressWindow& window) { window.Init(task); }, true);
}

// --- Properties

std::shared_ptr<UserStoryOfferParty> PartyDressWindow::Party() const
{
    // The task's own party comes before the running offer, so a window opened for a task keeps to
    // the party that task belongs to. The running one is the fallback when there is no task or its
    // party is of another type.
    UserStoryOfferParty* own = Task != nullptr ? Task->Party() : nullptr;
    if (own != nullptr) {
        if (auto shared = std::dynamic_pointer_cast<UserStoryOfferParty>(own->shared_from_this())) {
            return shared;
        }
    }
    return OffersController::GetStoryOfferParty();
}

std::shared_ptr<PartyGuest> PartyDressWindow::Guest() const { return GuestOf(Party(), Task.get()); }

// Worked out anew on each call from the guests' present tasks, so two calls can differ once a task
// has been completed in between.
std::vector<std::shared_ptr<PartyGuest>> PartyDressWindow::GuestList() const
{
    std::vector<std::shared_ptr<PartyGuest>> waiting;
    const auto party = Party();
    if (party == nullptr) {
        return waiting;
    }
    for (const auto& guest : party->Guests()) {
        const auto task = guest->ActiveTask();
        // A guest whose active task is of another kind is left out, although that guest may need
        // clothes later.
        if (!guest->IsAllCompleted() && task != nullptr && task->IsClothesTask()) {
            waiting.push_back(guest);
        }
    }
    return waiting;
}

engine::Vector2 PartyDressWindow::CounterPosition() const
{
    if (!couponCounter) {
        return {};
    }
    const engine::Vector3 position = couponCounter->GetTransform().Position();
    return {position.x, position.y};
}

// The text key joins the guest's model id and the name of the piece: model "anna" and piece "hat"
// give "anna_hat". Without a guest the key starts with the underscore.
std::string PartyDressWindow::GetBubbleText(const GuestTask& task)
{
    const std::string model = task.PartyGuest != nullptr ? task.PartyGuest->ModelId : std::string();
    return Utils::Localize(model + "_" + task.ClothesData().first);
}

// --- Creation and filling

void PartyDressWindow::OnAwake()
{
    AbstractWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    premiumDesc = TrainLayout::Text(root, "premiumDesc");
    applyButton = TrainLayout::TextButton(root, "applyButton");
    for (auto [field, name] : {std::pair{&storageButton, "storageButton"}, {&boutiqButton, "boutiqButton"},
             {&premiumButton, "premiumButton"}}) {
        *field = TrainLayout::TextIconButton(root, name);
    }
    couponCounter = TrainLayout::Cell(root, "couponCounter");
    dressBubblePrice = TrainLayout::Cell(root, "dressBubblePrice");
    // The coupons held would read like a second price without their caption.
    if (engine::Text* held = couponCounter ? TrainLayout::Text(couponCounter->GetGameObject(), "label") : nullptr) {
        held->SetText(Utils::Localize("party_dress_coupons_held"));
    }
    // The two bubbles get their component here; the template has to supply just the nodes.
    for (auto [field, name] : {std::pair{&dressBubble, "dressBubble"}, {&resultBubble, "resultBubble"}}) {
        if (engine::GameObject* node = TrainLayout::Node(root, name)) {
            *field = &node->AddComponent<IconTextView>();
        }
    }
    for (auto [field, name] : {std::pair{&persContainer, "persContainer"}, {&premiumPanel, "premiumPanel"},
             {&emptyBubble, "emptyBubble"}, {&emotionBubble, "emotionBubble"}, {&scrollRect, "scrollRect"},
             {&faceContent, "faceContent"}, {&spineLoader, "spineLoader"}, {&stylistFxObject, "stylistFx"},
             {&dressingFxObject, "dressingFx"}, {&premiumSkin, "premiumSkin"}, {&starDropPosition, "starDropPosition"}}) {
        *field = TrainLayout::Node(root, name);
    }
    if (engine::Text* nobody = emptyBubble ? TrainLayout::Text(*emptyBubble, "text") : nullptr) {
        nobody->SetText(Utils::Localize("party_dress_nobody_waits"));
    }
    if (engine::GameObject* stylist = TrainLayout::Node(root, "stylistPers")) {
        stylistPers = &AnimationControllerFactory::CreateAnimationController(*stylist);
    }
    if (stylistFxObject) {
        stylistFx = &AnimationControllerFactory::CreateAnimationController(*stylistFxObject);
    }
    if (dressingFxObject) {
        dressingFx = &AnimationControllerFactory::CreateAnimationController(*dressingFxObject);
    }
    // The faces of the row stand side by side, centred.
    if (faceContent && faceContent->GetComponent<engine::HorizontalLayoutGroup>() == nullptr) {
        // A layout group that the template brings along keeps its own spacing.
        engine::HorizontalLayoutGroup::AddCentredRow(*faceContent, FACE_SPACING);
    }
    // Attaching the avatar to the template is what lets FillScrollView find a PartyGuestAvatar on
    // each copy.
    faceTemplate = WindowTemplates::Load(FACE_PATH, [](engine::GameObject& face) { PartyGuestAvatar::Attach(face); });
    starTemplate = WindowTemplates::Load(STAR_PATH);
    TrainLayout::WireClose(*this, _subscriptions);
}

// Needs the fields that OnAwake binds. It adds click subscriptions without removing earlier ones,
// so it should run once per window; a second run would make a click act twice.
void PartyDressWindow::Init(std::shared_ptr<GuestTask> task)
{
    // The first waiting guest is taken when no task was given. If nobody waits, the task stays
    // null and the window opens in its empty state.
    if (task == nullptr) {
        const auto waiting = GuestList();
        task = waiting.empty() ? nullptr : waiting.front()->ActiveTask();
    }
    Task = task;
    const auto party = Party();
    // Asked only after Task is set, because Party() looks at the task first.
    IsPremium = party != nullptr && party->HasPremiumSkin(GuestTask::Clothes);
    Show(dressingFxObject.Get(), false);
    Show(stylistFxObject.Get(), false);
    Show(spineLoader.Get(), false);
    if (applyButton) {
        applyButton->SetText(Utils::Localize("change_clothes"));
        // A plain this is enough in this handler: OnDestroy disposes the subscriptions, so no
        // click reaches a destroyed window.
        _subscriptions.Add(applyButton->onClick().Subscribe([this](const engine::Unit&) { Apply(); }));
    }
    if (storageButton) {
        storageButton->SetText(Utils::Localize("btn_to_store_text"));
        _subscriptions.Add(storageButton->onClick().Subscribe([](const engine::Unit&) { PartyStorageWindow::Of(nullptr); }));
    }
    if (boutiqButton) {
        boutiqButton->SetText(Utils::Localize("boutique"));
        // The button's parent is switched, so whatever surrounds the button goes with it.
        // StartTutor2 switches the same parent back on.
        if (engine::Transform* parent = boutiqButton->GetTransform().Parent()) {
            parent->GetGameObject().SetActive(UserStoryOfferPartyHawaii::IsSaloonAvailable());
        }
        _subscriptions.Add(boutiqButton->onClick().Subscribe([](const engine::Unit&) { BeautySalonWindow::Of(); }));
    }
    Show(premiumPanel.Get(), !IsPremium);
    if (!IsPremium) {
        if (premiumDesc) {
            premiumDesc->SetText(Utils::Localize("party_dress_window_prem_desc"));
        }
        if (premiumButton) {
            premiumButton->SetText(Utils::Localize("party_personal"));
            // The purchase is made in another window, which may outlive this one, so its callback
            // gets a handle.
            engine::Handle<PartyDressWindow> self(this);
            _subscriptions.Add(premiumButton->onClick().Subscribe([self](const engine::Unit&) {
                PartyBuyPremiumPersonalWindow::Of(GuestTask::Clothes, [self] {
                    if (self) {
                        self->Upgrade();
                    }
                });
            }));
        }
    }
    const auto coupon = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->PartyCoupon() : nullptr;
    if (couponCounter && coupon != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        couponCounter->SetItem(coupon);
        // The counter follows the user's coupons until OnDestroy disposes _coupons.
        engine::Handle<ItemCountView> counter = couponCounter;
        _coupons = Game::User->Items->GetReactiveProperty(*coupon)->Subscribe([counter](int count) {
            if (counter) {
                counter->SetCount(count);
            }
        });
    }
    FillScrollView();
    // Comes last because it paints the window and may start a tutorial that points at the buttons
    // wired above.
    TaskClick(task);
}

// A single guest leaves nothing to choose, so the row shows from two waiting guests on.
void PartyDressWindow::SetRowVisible() { Show(scrollRect.Get(), GuestList().size() > 1); }

void PartyDressWindow::FillScrollView()
{
    SetRowVisible();
    // With one guest or none no face is made, and taskButtons stays empty; PlayDressing allows for
    // that.
    if (GuestList().size() <= 1 || !faceTemplate || !faceContent) {
        return;
    }
    for (const auto& guest : GuestList()) {
        engine::GameObject& copy = faceTemplate->Instantiate(faceContent.Get());
        auto* face = copy.GetComponent<PartyGuestAvatar>();
        if (face == nullptr) {
            continue;
        }
        // The face stands for the task that is active now. The same pointer serves the click and
        // the key in taskButtons.
        const auto task = guest->ActiveTask();
        engine::Handle<PartyDressWindow> self(this);
        const engine::Sprite standIn = IconStandIn::PortraitOf(DRESS_OUTFIT_KIND, Utils::Localize(guest->ModelId), guest->ModelId);
        face->Init(
            guest->Icon(), guest->IsMainGuest,
            [self, task] {
                if (self) {
                    self->TaskClick(task);
                }
            },
            standIn);
        // PlayDressing finds the face by this key and removes it once its task is being done.
        taskButtons[task] = face;
    }
}

void PartyDressWindow::TaskClick(std::shared_ptr<GuestTask> task)
{
    // A task of another kind leaves the current one in place, while null clears it.
    if (task == nullptr || task->IsClothesTask()) {
        Task = task;
    }
    // Every selection gets a new promise, made before a tutorial can start, so StartTutor1 never
    // waits on one that an earlier dressing has resolved.
    ApplyPromise = engine::Promise<void>();
    UpdateVisual();
    const auto party = Party();
    PartyTutor* tutor = party != nullptr ? party->Tutor.get() : nullptr;
    if (Task == nullptr || tutor == nullptr) {
        return;
    }
    engine::Handle<PartyDressWindow> self(this);
    // The first lesson goes before the second, and the return keeps both from starting on the same
    // click.
    if (tutor->NeedTutor(Dress1)) {
        tutor->CheckAndShow(Dress1, [self] { return self ? self->StartTutor1() : engine::Promise<void>::Resolved(); });
        return;
    }
    // Without the checks object the price counts as not covered, so the second lesson may then
    // start.
    const bool enough = Game::Checks != nullptr && Game::Checks->EnoughItems(Task->Price, 1, 0, true, false);
    if (tutor->NeedTutor(Dress2) && !enough) {
        tutor->CheckAndShow(Dress2, [self] { return self ? self->StartTutor2() : engine::Promise<void>::Resolved(); });
    }
}

void PartyDressWindow::SetSkin()
{
    if (stylistPers != nullptr) {
        // Cleared first, so that after an upgrade "prem" takes the place of "simple" and is not
        // added to it.
        stylistPers->ClearSkin();
        stylistPers->AddSkin(IsPremium ? "prem" : "simple");
        stylistPers->UpdateSkin();
    }
    Show(premiumSkin.Get(), IsPremium);
    if (title) {
        title->SetText(Utils::Localize(IsPremium ? "party_dress_title_prem" : "party_dress_title"));
    }
}

void PartyDressWindow::UpdateVisual()
{
    // There are three states: no task, an open one and a completed one. The two flags are never
    // true together, and both are false without a task; the empty bubble also needs the list of
    // waiting guests to be empty.
    const bool open = Task != nullptr && !Task->IsCompleted;
    const bool done = Task != nullptr && Task->IsCompleted;
    Show(emptyBubble.Get(), Task == nullptr && GuestList().empty());
    Show(applyButton, open);
    Show(dressBubble, open);
    // The price belongs to the wanted piece: without an open task there is nothing to pay for.
    Show(dressBubblePrice, open);
    Show(emotionBubble.Get(), done);
    Show(resultBubble, done);
    SetSkin();
    // The old figure goes before the next one is requested, otherwise two guests would stand in
    // the same holder.
    if (GuestSpine) {
        engine::Object::Destroy(&GuestSpine->GetGameObject());
        GuestSpine = nullptr;
    }
    CharacterStandIn::Remove(DressFigureHolder(persContainer));
    // The return stands below the clean-up so that the last figure disappears without a task as
    // well.
    if (Task == nullptr) {
        return;
    }
    if (dressBubble) {
        const std::string outfit = GetBubbleText(*Task);
        dressBubble->SetText(outfit);
        if (dressBubble->Image() != nullptr) {
            const std::string icon = Task->TaskIcon();
            // The bubble writes the outfit beside its picture: a stand-in shows only its letters.
            IconPlacer::LoadOrStandIn(dressBubble->Image(), icon, IconStandIn::LettersOf(DRESS_OUTFIT_KIND, outfit, icon))
                .Catch([](const std::exception_ptr&) {});
        }
    }
    // Only the first price entry is shown, and Apply checks that same entry.
    if (dressBubblePrice && !Task->Price.empty()) {
        dressBubblePrice->SetItemCount(Task->Price.front());
    }
    LoadFigure();
}

// Loading takes time, and another guest may be chosen meanwhile. The callback therefore compares
// the guest it loaded with the current task's before it keeps the figure.
void PartyDressWindow::LoadFigure()
{
    const auto guest = Guest();
    if (guest == nullptr || !persContainer) {
        return;
    }
    bool cached = false;
    engine::Handle<PartyDressWindow> self(this);
    // A raw pointer that is compared by address first, and read only when the current task still
    // refers to that guest.
    const ::PartyGuest* shown = guest.get();
    LoadSpinePromise = GuestSpineHelper::CreateSpine(guest, persContainer.Get(), cached)
                           .Then([self, shown](const engine::Handle<AbstractAnimationController>& figure) {
                               if (!self) {
                                   return figure;
                               }
                               Show(self->spineLoader.Get(), false);
                               if (self->Task != nullptr && self->Task->PartyGuest == shown) {
                                   self->GuestSpine = figure;
                                   // A guest without figure art still stands there, named.
                                   CharacterStandIn::PlaceIfMissing(
                                       figure, DressFigureHolder(self->persContainer), DRESS_GUEST_KIND, Utils::Localize(shown->ModelId));
                               } else if (figure) {
                                   // Another guest was chosen during the load, so this figure is
                                   // unwanted and would stay in the holder beside the right one.
                                   engine::Object::Destroy(&figure->GetGameObject());
                               }
                               // The figure is passed on because DressFigure waits on
                               // LoadSpinePromise for it.
                               return figure;
                           });
    LoadSpinePromise.Catch([](const std::exception_ptr&) {});
    // If the promise has already delivered, GuestSpine is set and the loader stays off. Without
    // that test it would be switched on after the step that hides it had run.
    Show(spineLoader.Get(), !cached && !GuestSpine);
}

// --- Dressing

void PartyDressWindow::Apply()
{
    // Clicks that arrive while the window is closing are dropped here, before anything is compared
    // or started.
    if (WasClose() || IsClosing() || Task == nullptr || Task->Price.empty() || Game::User == nullptr
        || Game::User->Items == nullptr) {
        return;
    }
    const ItemCount price = Task->Price.front();
    const int held = Game::User->Items->GetCount(price.ItemId, false, 1);
    const int flying = Game::User->Items->GetDropedCount(price.ItemId);
    // Items still flying to the counter are not held yet but are on their way. At a price of 10,
    // with 6 held and 3 flying, the salon game opens for the missing 1; with 6 held and 4 flying
    // neither branch runs, and the click works once they have landed.
    if (held >= price.Count) {
        PlayDressing(Task);
    } else if (held + flying < price.Count) {
        BeautySaloonPlayWindow::Of(this, ItemCount(price.ItemId, price.Count - held - flying));
    }
}

// Starts the change of clothes and the show around it. Its promise also resolves when the window
// disappears midway, since the rejection is caught before the final step.
engine::Promise<void> PartyDressWindow::PlayDressing(const std::shared_ptr<GuestTask>& task)
{
    const auto party = Party();
    // Pass progress is added at the start, so it does not depend on the animations or on the
    // window staying open. StarOut later shows it on the HUD.
    if (IsPremium && party != nullptr && party->BattlePass != nullptr) {
        party->BattlePass->AddProgress(1);
    }
    // Closing and input are blocked from here on. Both are given back in the Finally step, which
    // also runs after a rejection.
    CanClose.SetValue(false);
    Show(applyButton, false);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(DRESS_LOCK);
    }
    // The entry is erased even if the face itself is already gone, so the map keeps no finished
    // task.
    if (const auto face = taskButtons.find(task); face != taskButtons.end()) {
        if (face->second) {
            engine::Object::Destroy(&face->second->GetGameObject());
        }
        taskButtons.erase(face);
    }
    SetRowVisible();
    Show(dressBubble, false);
    Show(dressBubblePrice, false);
    // Two timelines start here, the delayed change of clothes and the effect followed by the
    // bubbles, and neither waits for the other.
    engine::Handle<PartyDressWindow> self(this);
    // The guest is dressed and the task done even when the window is gone by then.
    Utils::Wait(CLOTHES_DELAY).Then([self, task, party] { PutOnClothes(self, party, task); });
    Show(dressingFxObject.Get(), true);
    // Copied before the waiting starts: TaskClick may put a new promise into the field, and the
    // one a tutorial is waiting on still has to be resolved.
    engine::Promise<void> apply = ApplyPromise;
    return Play(dressingFx, "st_0")
        .Then([self] {
            if (!self) {
                return engine::Promise<void>::Rejected(Gone());
            }
            Show(self->dressingFxObject.Get(), false);
            return self->PlayEmotions();
        })
        .Then([self, apply] {
            if (self) {
                self->StarOut();
            }
            // Lets StartTutor1 go on. CanClose is restored just after this, in Finally, and the
            // tutorial's own pause comes before it calls Close.
            Utils::ResolveOnce(apply);
        })
        .Catch([](const std::exception_ptr&) {})
        .Finally([self] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(DRESS_LOCK);
            }
            if (self) {
                self->CanClose.SetValue(true);
            }
        });
}

// Takes the party and the task as shared owners and the window as a mere handle, so the result is
// stored with or without a window.
void PartyDressWindow::PutOnClothes(const engine::Handle<PartyDressWindow>& window,
    const std::shared_ptr<UserStoryOfferParty>& party, const std::shared_ptr<GuestTask>& task)
{
    if (party == nullptr || task == nullptr) {
        return;
    }
    if (const auto guest = GuestOf(party, task.get())) {
        // The guest's data changes first because DressFigure reads the new clothes from it.
        guest->ApplyTaskClothes(*task);
        if (window) {
            window->DressFigure(guest);
        }
    }
    // Done even when the guest is not found in the party, and last, so the clothes are on by the
    // time the task counts as completed.
    party->CompleteTask(task);
}

void PartyDressWindow::DressFigure(const std::shared_ptr<PartyGuest>& guest)
{
    // A figure that is present changes at once. One that is still loading changes when its promise
    // delivers it, so a slow load does not leave the guest in the old clothes.
    if (GuestSpine) {
        GuestSpineHelper::UpdateSkins(GuestSpine.Get(), guest.get());
        return;
    }
    LoadSpinePromise.Then([guest](const engine::Handle<AbstractAnimationController>& figure) {
        GuestSpineHelper::UpdateSkins(figure.Get(), guest.get());
    }).Catch([](const std::exception_ptr&) {});
}

// The emotion bubble pops up at once and the result bubble after a wait; the promise resolves when
// the second one has been shown, without waiting for its pop or for the stylist.
engine::Promise<void> PartyDressWindow::PlayEmotions()
{
    if (emotionBubble) {
        emotionBubble->SetActive(true);
        RebuildLayout(*emotionBubble);
        ScaleFromZero(emotionBubble->GetTransform(), {1, 1, 1}, POP_TIME);
    }
    // The stylist plays "st_1" once and then loops "st_0". The copied pointer is used only after
    // the window's handle has been tested.
    Play(stylistPers, "st_1").Then([stylist = stylistPers, self = engine::Handle<PartyDressWindow>(this)] {
        if (self) {
            Play(stylist, "st_0", true);
        }
    }).Catch([](const std::exception_ptr&) {});
    engine::Handle<PartyDressWindow> self(this);
    return Utils::Wait(1.0f).Then([self] {
        if (!self) {
            return engine::Promise<void>::Rejected(Gone());
        }
        if (self->resultBubble) {
            const int phrase = 1 + engine::Random::Index(RESULT_PHRASE_COUNT - 1);
            self->resultBubble->SetText(Utils::Localize("party_dress_result_" + std::to_string(phrase)));
            engine::GameObject& bubble = self->resultBubble->GetGameObject();
            bubble.SetActive(true);
            // The new text can change the bubble's size, so the layout is settled before the pop
            // begins.
            RebuildLayout(bubble);
            ScaleFromZero(bubble.GetTransform(), {1, 1, 1}, POP_TIME);
        }
        return engine::Promise<void>::Resolved();
    });
}

void PartyDressWindow::StarOut()
{
    PartyProgressBar* bar = PartyProgressBar::OfHud();
    const ::HUD* hud = Game::HUD.Get();
    // Only a premium dressing added progress in PlayDressing, so only then does a star fly. A
    // missing HUD part skips the flight alone; the progress has been counted already.
    if (!IsPremium || !starTemplate || bar == nullptr || !bar->DropTarget || hud == nullptr || !hud->hudTopLayer) {
        return;
    }
    engine::GameObject& star = starTemplate->Instantiate(hud->hudTopLayer.Get());
    if (starDropPosition) {
        star.GetTransform().SetPosition(starDropPosition->GetTransform().Position());
    }
    // The bar's panel is remembered before the bar is lifted into the star's layer, so that the
    // last step can put it back.
    engine::Handle<engine::GameObject> panel(PartyProgressBar::PanelOfHud());
    bar->GetGameObject().SetParent(hud->hudTopLayer.Get(), true);
    engine::Handle<engine::GameObject> flying(&star);
    engine::Handle<PartyProgressBar> counter(bar);
    engine::Handle<engine::Transform> target(bar->DropTarget.Get());
    // Copied here so that the flight needs nothing from the window, which may close meanwhile.
    const float flight = starAnimTime;
    Utils::ToPromise(ScaleFromZero(star.GetTransform(), {1, 1, 1}, POP_TIME)).Then([flying, target, flight] {
        // If the star or its target has gone, the flight is skipped, but the final step still
        // counts the star and returns the bar.
        if (!flying || !target) {
            return engine::Promise<void>::Resolved();
        }
        return Utils::ToPromise(TweenUtils::MoveTo(flying->GetTransform(), target->Position(), flight, false));
    }).Finally([flying, counter, panel] {
        if (counter) {
            // This moves the number on the bar when the star arrives; the pass itself was credited
            // in PlayDressing.
            counter->AddStars(1);
        }
        if (flying) {
            engine::Object::Destroy(flying.Get());
        }
        if (counter && panel) {
            counter->GetGameObject().SetParent(panel.Get(), true);
        }
    }).Done();
}

void PartyDressWindow::Upgrade()
{
    // The premium state holds at once, while the stylist and the title change only when SetSkin
    // runs after the effect.
    IsPremium = true;
    Show(premiumPanel.Get(), false);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(DRESS_LOCK);
    }
    engine::Handle<PartyDressWindow> self(this);
    Utils::Wait(0.5f)
        .Then([self] {
            if (!self) {
                return engine::Promise<void>::Rejected(Gone());
            }
            Show(self->stylistFxObject.Get(), true);
            return Play(self->stylistFx, "st_0");
        })
        .Then([self] {
            if (self) {
                Show(self->stylistFxObject.Get(), false);
            }
            return Utils::Wait(CLOTHES_DELAY);
        })
        .Then([self] {
            if (self) {
                self->SetSkin();
            }
        })
        .Catch([](const std::exception_ptr&) {})
        .Finally([] {
            // Needs no window, so the lock is released even if the window disappeared during the
            // effect.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(DRESS_LOCK);
            }
        });
}

// --- Tutorials and closing

// From the left: above the dressing button are the guests' faces, above the
// salon's the storage button.
void PartyDressWindow::PointHand(engine::Transform* target) { _hand.PointAt(target, DRESS_HAND_FROM_THE_LEFT); }

void PartyDressWindow::RemoveHand() { _hand.Remove(); }

namespace {

// The host's line in the shared dialogue, on the left with the normal face. A
// line that cannot be shown does not hold the lesson up.
engine::Promise<void> HostSays(const std::shared_ptr<UserStoryOfferParty>& party, const std::string& key)
{
    PartyTutor* tutor = party != nullptr ? party->Tutor.get() : nullptr;
    // Without a tutor the line counts as said, and the lesson moves on.
    if (tutor == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return tutor->ShowTutorDialogue(key).Catch([](const std::exception_ptr&) {});
}

} // namespace

// The host speaks twice, the hand points at the dressing button, and the lesson waits for the
// player to dress the guest. After a short locked pause it closes the window.
engine::Promise<void> PartyDressWindow::StartTutor1()
{
    engine::Handle<PartyDressWindow> self(this);
    const auto party = Party();
    return HostSays(party, "party_dress_tutor_1")
        .Then([party] { return HostSays(party, "party_dress_tutor_2"); })
        .Then([self] {
            if (!self) {
                return engine::Promise<void>::Rejected(Gone());
            }
            if (self->applyButton) {
                // The handler ends its own subscription on the first click. The Disposable sits
                // behind a shared pointer because it has its value only after the lambda has been
                // created.
                auto click = std::make_shared<engine::Disposable>();
                *click = self->applyButton->onClick().Subscribe([self, click](const engine::Unit&) {
                    click->Dispose();
                    if (self) {
                        self->RemoveHand();
                    }
                });
                self->PointHand(&self->applyButton->GetTransform());
            }
            // Read after the dialogue, so it belongs to the selection that is current now;
            // PlayDressing resolves it when the show is over.
            return self->ApplyPromise;
        })
        .Then([self] {
            if (Game::Locker != nullptr) {
                Game::Locker->Lock(DRESS_LOCK);
            }
            return Utils::Wait(2.0f);
        })
        .Then([self] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(DRESS_LOCK);
            }
            if (self) {
                self->Close();
            }
        });
}

engine::Promise<void> PartyDressWindow::StartTutor2()
{
    engine::Handle<PartyDressWindow> self(this);
    return HostSays(Party(), "party_dress_tutor_3").Then([self] {
        if (!self || !self->boutiqButton) {
            return;
        }
        // Init hides this parent when the salon is not available. It is switched on here so that
        // the hand has a visible target.
        if (engine::Transform* parent = self->boutiqButton->GetTransform().Parent()) {
            parent->GetGameObject().SetActive(true);
        }
        auto click = std::make_shared<engine::Disposable>();
        *click = self->boutiqButton->onClick().Subscribe([self, click](const engine::Unit&) {
            // As in the first lesson, one click ends the subscription and takes the hand away; the
            // click that opens the salon is a separate subscription from Init.
            click->Dispose();
            if (self) {
                self->RemoveHand();
            }
        });
        self->PointHand(&self->boutiqButton->GetTransform());
    });
}

void PartyDressWindow::Close()
{
    // The hand goes before the base class closes the window, so it does not keep pointing at a
    // button that is leaving.
    RemoveHand();
    AbstractWindow::Close();
}

void PartyDressWindow::OnDestroy()
{
    // Repeated here because a window can be destroyed without Close having run.
    RemoveHand();
    _coupons.Dispose();
    // Disposed before the base class tears down, because handlers from Init hold a plain this.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
