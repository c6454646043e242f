/*
 * Fills the window from a completed region, then runs its celebration as a chain of promises. Init
 * sets the texts and starts Animate, which hides the animated nodes, waits for the picture, shows
 * the ribbon and character for a second, and then plays the ribbon's two one-shot clips, the
 * second together with the particles. A step starts when the promise before it resolves. The
 * window may go away meanwhile, so it is checked again before each later step. A missing picture
 * or animated node is skipped and does not stop the chain.
 */
#include "UI/Screens/Estate/EstateCompleteWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The rejection used once the window no longer exists. Animate ends in an empty error handler, so
// it only stops the chain and is not reported.
std::exception_ptr CompleteWindowGone()
{
    return std::make_exception_ptr(std::runtime_error("[EstateCompleteWindow] The window is gone"));
}

// Accepts null, so the steps can pass Handle::Get() unchecked. It switches the component's whole
// node.
void ShowCompleteNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

} // namespace

EstateCompleteWindow* EstateCompleteWindow::Of(const UserMapEstateRegionComponent& region) { return Of(nullptr, region); }

EstateCompleteWindow* EstateCompleteWindow::Of(WindowsController* windows, const UserMapEstateRegionComponent& region)
{
    windows = windows != nullptr ? windows : Game::Windows();
    // The initialiser holds region by reference, so it must run before this call returns.
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<EstateCompleteWindow>(false, [&region](EstateCompleteWindow& window) { window.Init(region); }, true);
}

// Returns an empty handle only when the layout lacks the node; a node without a graphic is given
// one.
engine::Handle<engine::SkeletonGraphic> EstateCompleteWindow::SkeletonAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return {};
    }
    auto* graphic = node->GetComponentInChildren<engine::SkeletonGraphic>(true);
    return graphic != nullptr ? graphic : &node->AddComponent<engine::SkeletonGraphic>();
}

void EstateCompleteWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = WindowLayout::TextAt(root, "titleText");
    locationNameText = WindowLayout::TextAt(root, "locationNameText");
    buttonText = WindowLayout::TextAt(root, "buttonText");
    image = WindowLayout::ImageAt(root, "image");
    if (engine::GameObject* node = WindowLayout::Node(root, "confeti")) {
        auto* particles = node->GetComponent<engine::ParticleSystem>();
        confeti = particles != nullptr ? particles : &node->AddComponent<engine::ParticleSystem>();
    }
    lenta = SkeletonAt(root, "lenta");
    pers = SkeletonAt(root, "pers");
    WindowLayout::AddCloser(*this);
}

void EstateCompleteWindow::Init(const UserMapEstateRegionComponent& region)
{
    _region = &region;
    WindowLayout::SetText(locationNameText, region.LocationName());
    WindowLayout::SetText(titleText, Utils::Localize("est_region_complete"));
    WindowLayout::SetText(buttonText, Utils::Localize("est_lc_wnd_ok"));
    // Animate takes both strings by value and no step of the chain reads _region, so the pointer
    // can be cleared as soon as this call returns, while the show is still running.
    Animate(region.LockImagePath(), region.LocationName());
    // The region belongs to its map, which may change while the window is open.
    _region = nullptr;
}

void EstateCompleteWindow::Animate(std::string lockImagePath, std::string locationName)
{
    engine::Handle<EstateCompleteWindow> self(this);
    // Wraps a step so that the handle is tested when the chain reaches it, not now. If the window
    // is destroyed during the second that Show waits, the wrapper for UnlockAnim returns a
    // rejection, and ConfetiAnim is skipped with it.
    const auto next = [self](engine::Promise<void> (EstateCompleteWindow::*step)()) {
        return [self, step] {
            return self ? (self.Get()->*step)() : engine::Promise<void>::Rejected(CompleteWindowGone());
        };
    };
    PreShow(lockImagePath, locationName)
        .Then(next(&EstateCompleteWindow::Show))
        .Then(next(&EstateCompleteWindow::UnlockAnim))
        .Then(next(&EstateCompleteWindow::ConfetiAnim))
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> EstateCompleteWindow::PreShow(const std::string& lockImagePath, const std::string& locationName)
{
    ShowCompleteNode(confeti.Get(), false);
    ShowCompleteNode(pers.Get(), false);
    ShowCompleteNode(lenta.Get(), false);
    if (image == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Both outcomes of the load resolve this promise. Returning the load's own promise would let a
    // failed picture end the celebration.
    engine::Promise<void> loaded;
    // A room without art shows its tile with its name, and the celebration goes on.
    IconPlacer::LoadOrStandIn(image.Get(), lockImagePath,
        IconStandIn::PortraitOf(EstateRoomSelectorItem::STAND_IN_KIND, locationName, lockImagePath))
        .Done([loaded](auto&&) mutable { loaded.Resolve(); }, [loaded](const std::exception_ptr&) mutable { loaded.Resolve(); });
    return loaded;
}

engine::Promise<void> EstateCompleteWindow::Show()
{
    ShowCompleteNode(pers.Get(), true);
    ShowCompleteNode(lenta.Get(), true);
    PlayLooped(lenta.Get(), LENTA_IDLE);
    PlayLooped(pers.Get(), PERS_IDLE);
    // The wait is timed because the two idle clips loop and have no end to wait for.
    return engine::Waits::Seconds(SHOW_SECONDS);
}

engine::Promise<void> EstateCompleteWindow::UnlockAnim() { return PlayOnce(lenta.Get(), LENTA_UNLOCK); }

engine::Promise<void> EstateCompleteWindow::ConfetiAnim()
{
    if (engine::ParticleSystem* particles = confeti.Get()) {
        particles->GetGameObject().SetActive(true);
        particles->Clear();
        particles->Play();
    }
    // The chain follows the ribbon's clip, not the particles, which may still be in the air when
    // it ends.
    return PlayOnce(lenta.Get(), LENTA_CONFETI);
}

void EstateCompleteWindow::PlayLooped(engine::SkeletonGraphic* graphic, const char* animation)
{
    if (engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr) {
        // PlayOnce uses track 0 as well, so the unlock clip replaces this loop on the ribbon while
        // the character, a separate graphic, keeps idling.
        state->SetAnimation(0, animation, true);
    }
}

engine::Promise<void> EstateCompleteWindow::PlayOnce(engine::SkeletonGraphic* graphic, const char* animation)
{
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    const std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->SetAnimation(0, animation, false) : nullptr;
    if (entry == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> ended;
    // The handler must end its own subscription, which exists only once Subscribe returns. It
    // therefore captures this shared holder while still empty and finds it filled when the clip
    // completes.
    auto subscription = std::make_shared<engine::Disposable>();
    *subscription = entry->Complete.Subscribe([ended, subscription](engine::TrackEntry&) mutable {
        // Disposed before resolving, so the listener is already gone when the next step puts a new
        // clip on the track.
        subscription->Dispose();
        ended.Resolve();
    });
    return ended;
}
