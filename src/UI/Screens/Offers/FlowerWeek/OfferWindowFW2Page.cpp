/*
 * Pairs the banner nodes of the page with the days of one week and turns their animation playback
 * into promises. Awake collects the banners, Init hands over the window and the week, and
 * SetupBanners, first run from Start, fills the banner-to-day map. Taps and SetBannerState read
 * that map later, so it has to be rebuilt when the week changes. Its values are borrowed pointers
 * to the week's days, which must outlive the page's use of them. Callbacks that run later hold
 * handles and check them before touching the page.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/Image.h"

#include <memory>

namespace {

// A banner drawn without its state animations still tells its day apart:
// greyed while not open, tinted green once ended.
constexpr engine::Color ENDED_BANNER_TINT{0.55f, 0.9f, 0.55f, 1};

} // namespace

void OfferWindowFW2Page::Awake()
{
    TaskBanners.clear();
    // The search stops at the first missing number: with nodes 0, 1 and 3 the list holds two
    // banners and the last node is left out.
    for (int index = 0;; ++index) {
        engine::GameObject* node = WindowLayout::Node(GetGameObject(), "TaskBanner" + std::to_string(index));
        if (node == nullptr) {
            break;
        }
        // A node without a skeleton graphic still gets an entry, so later banners keep their
        // index. LoopState then draws it through its image and button.
        auto* graphic = node->GetComponent<engine::SkeletonGraphic>();
        TaskBanners.emplace_back(graphic != nullptr ? graphic : &node->AddComponent<engine::SkeletonGraphic>());
        WindowLayout::BasicButtonAt(*node, node->Name());
    }
}

// The banners show their days once the page is first shown.
void OfferWindowFW2Page::Start() { SetupBanners(); }

void OfferWindowFW2Page::OnDestroy() { _clicks.Dispose(); }

void OfferWindowFW2Page::Init(OfferWindowFW2* window, const UserOfferFlowersWeek* week)
{
    Window = window;
    Week = week;
}

void OfferWindowFW2Page::SetupBanners()
{
    // Map and tap subscriptions are emptied before the week is checked, so a repeated call, or one
    // without a week, leaves no banner tied to an earlier day.
    days.clear();
    _clicks.Clear();
    if (Week == nullptr) {
        return;
    }
    engine::Handle<OfferWindowFW2Page> self(this);
    for (const UserOfferFlowersDay& day : Week->Days) {
        // Day ids count from 1, so id 3 uses TaskBanners[2]. Id 0 gives -1, which wraps to a huge
        // index; the id test rejects it before the list is read, and the day is skipped.
        const std::size_t index = static_cast<std::size_t>(day.Id - 1);
        engine::SkeletonGraphic* banner = day.Id >= 1 && index < TaskBanners.size() ? TaskBanners[index].Get() : nullptr;
        if (banner == nullptr) {
            continue;
        }
        days[banner] = &day;
        LoopState(banner, static_cast<int>(day.Status()));
        if (BasicButton* button = banner->GetGameObject().GetComponent<BasicButton>()) {
            // Cleared first, so that one tap leads to one BannerClick after the banners are set up
            // again.
            button->RemoveAllClickListeners();
            engine::Handle<engine::SkeletonGraphic> tapped(banner);
            _clicks.Add(button->onClick().Subscribe([self, tapped](const engine::Unit&) {
                if (OfferWindowFW2Page* page = self.Get()) {
                    page->BannerClick(tapped.Get());
                }
            }));
        }
    }
}

const UserOfferFlowersDay* OfferWindowFW2Page::DayOf(engine::SkeletonGraphic* banner) const
{
    // SetupBanners stores no null key, so a null banner, such as the one from an expired tap
    // handle, simply finds no day.
    const auto found = days.find(banner);
    return found != days.end() ? found->second : nullptr;
}

void OfferWindowFW2Page::BannerClick(engine::SkeletonGraphic* banner)
{
    const UserOfferFlowersDay* day = DayOf(banner);
    // Days that have ended still pass this test and can be selected; just the days not open yet
    // are refused.
    if (day == nullptr || day->IsInactive() || Window == nullptr) {
        return;
    }
    Window->SelectDay(day);
}

engine::Promise<void> OfferWindowFW2Page::PlayAnim(engine::SkeletonGraphic* banner, const std::string& animationName, bool loop)
{
    engine::AnimationState* state = banner != nullptr ? banner->GetAnimationState() : nullptr;
    const std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->SetAnimation(0, animationName, loop) : nullptr;
    // A loop has no end to wait for, and without a track entry nothing will report completion.
    // Both resolve at once so that chained steps go on.
    if (entry == nullptr || loop) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> completed;
    // The subscription is kept in a shared object because the callback needs it before Subscribe
    // has returned it. Disposing it after the first completion also breaks the cycle in which
    // listener and callback hold each other.
    auto listener = std::make_shared<engine::Disposable>();
    *listener = entry->Complete.Subscribe([completed, listener](engine::TrackEntry&) mutable {
        if (completed.IsPending()) {
            completed.Resolve();
        }
        listener->Dispose();
    });
    return completed;
}

engine::Promise<void> OfferWindowFW2Page::SetBannerState(int state)
{
    // The map is keyed by banner, so the current day's banner is found by scanning the values.
    // With no week or no match it stays null and the call resolves without playing anything.
    engine::SkeletonGraphic* banner = nullptr;
    for (const auto& [shown, day] : days) {
        if (Week != nullptr && day == Week->CurDay) {
            banner = shown;
        }
    }
    const UserOfferFlowersDay* day = DayOf(banner);
    if (banner == nullptr || day == nullptr || day->IsEnd) {
        return engine::Promise<void>::Resolved();
    }
    // The name joins the previous state and the new one: state 2 plays "st_1-2" and then loops
    // "st_2". The caller therefore passes the state being entered, one above the state shown now.
    const std::string transition = ANIM_PREFIX + std::to_string(state - 1) + "-" + std::to_string(state);
    engine::Handle<engine::SkeletonGraphic> held(banner);
    engine::Handle<OfferWindowFW2Page> self(this);
    // If the transition yields no track entry, PlayAnim resolves at once and the new state's loop
    // still starts.
    return PlayAnim(banner, transition, false).Then([self, held, state] {
        if (OfferWindowFW2Page* page = self.Get()) {
            page->LoopState(held.Get(), state);
        }
    });
}

void OfferWindowFW2Page::LoopState(engine::SkeletonGraphic* banner, int state)
{
    if (banner == nullptr) {
        return;
    }
    const std::string name = ANIM_PREFIX + std::to_string(state);
    const engine::SkeletonData* data = banner->GetSkeletonData();
    // The animation is looked up before it is played, since a missing one has to lead to the image
    // look below.
    if (data != nullptr && data->FindAnimation(name) != nullptr) {
        PlayAnim(banner, name, true).Done();
        return;
    }
    engine::GameObject& node = banner->GetGameObject();
    // Material and tint are both set for every state, so the look of an earlier state is replaced:
    // an open day gets the normal material and white, undoing grey or green.
    if (auto* picture = node.GetComponent<engine::Image>()) {
        picture->SetMaterial(state == static_cast<int>(UserOfferFlowersDay::State::Inactive) ? engine::UiMaterial::Grey
                                                                                           : engine::UiMaterial::Normal);
    }
    // The button tints its graphic back to its normal colour after each press.
    if (auto* button = node.GetComponent<BasicButton>()) {
        button->NormalColor = state == static_cast<int>(UserOfferFlowersDay::State::Completed) ? ENDED_BANNER_TINT
                                                                                              : engine::Color::White();
        button->FadeToNormal();
    }
}
