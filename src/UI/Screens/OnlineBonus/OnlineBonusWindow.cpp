/*
 * Opens the online bonus screen and keeps it in step with its offer. Init stores the offer and
 * draws it once without animation; later a periodic tick moves the clock and the time slider,
 * while the offer's Updated event redraws boxes, marks and reward slider. A tap on a reached box
 * marks the task opened, plays the box's transition, hands over the reward and redraws. Init has
 * to come before OnStart, because the offer's event is subscribed there only if the offer is
 * already set.
 */
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameReloader.h"
#include "UI/IconPlacer.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBasicButtonClick.h"
#include "UI/Hints/ItemCountHint.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/OnlineBonus/OnlineBonusItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOffer.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr float REFRESH_PERIOD = 0.5f;
constexpr float REWARD_SLIDER_TIME = 1.0f;
// Seconds the input lock outlasts the opening animation.
constexpr float UNLOCK_DELAY = 0.5f;
constexpr std::int64_t BONUS_HOUR = 3600;
constexpr const char* DIALOGUE_HEAD = "img/dialog_perses/girl";
constexpr std::string_view ONLINE_BONUS_PERS_KIND = "character";

// Null when the layout has no node of that name; callers take that as a part to skip.
engine::GameObject* BonusNode(engine::GameObject& root, const char* name)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

engine::Slider* BonusSlider(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = BonusNode(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    // Display only: the player cannot drag it. The fill is looked up under the slider's own node,
    // so the two sliders do not pick up each other's.
    auto& slider = node->AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(Utils::GetChildComponentByName<engine::RectTransform>(*node, "fill"));
    return &slider;
}

void ShowBonusNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

OnlineBonusWindow* OnlineBonusWindow::Of(std::shared_ptr<IOnlineBonusOffer> offer)
{
    // Without a windows controller nothing opens and the caller gets null.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer)) : nullptr;
}

OnlineBonusWindow* OnlineBonusWindow::Of(WindowsController& windows, std::shared_ptr<IOnlineBonusOffer> offer)
{
    if (!offer) {
        return nullptr;
    }
    // The callback takes the offer by reference and moves it on, so it has to run before
    // ScreenChange returns, and only once.
    return windows.ScreenChange<OnlineBonusWindow>(
        false, [&offer](OnlineBonusWindow& window) { window.Init(std::move(offer)); }, true);
}

// The boxes are the children of "rewardBoxes" in task order.
void OnlineBonusWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // A part the layout lacks leaves an empty handle, which the drawing code checks before use.
    mainGroup = BonusNode(root, "mainGroup");
    endGroup = BonusNode(root, "endGroup");
    background = Utils::GetChildComponentByName<engine::Image>(root, "background");
    pers = Utils::GetChildComponentByName<engine::Image>(root, "pers");
    title = Utils::GetChildComponentByName<engine::Text>(root, "title");
    desc = Utils::GetChildComponentByName<engine::Text>(root, "desc");
    descEnd = Utils::GetChildComponentByName<engine::Text>(root, "descEnd");
    timerBubble = Utils::GetChildComponentByName<engine::RectTransform>(root, "timerBubble");
    if (timerBubble) {
        // Searched inside the bubble only, since the reward boxes have nodes named "timer" as
        // well.
        timer = Utils::GetChildComponentByName<engine::Text>(timerBubble->GetGameObject(), "timer");
    }
    timerText2 = Utils::GetChildComponentByName<engine::Text>(root, "timerText2");
    rewardSlider = BonusSlider(root, "rewardSlider");
    timeSlider = BonusSlider(root, "timeSlider");
    separator = Utils::GetChildComponentByName<engine::RectTransform>(root, "separator");
    endTimer = Utils::GetChildComponentByName<engine::Text>(root, "endTimer");
    if (BasicButton* close = WindowLayout::BasicButtonAt(root, "closeButton")) {
        const engine::Handle<OnlineBonusWindow> self(this);
        _clicks.Add(close->onClick().Subscribe([self](const engine::Unit&) {
            if (OnlineBonusWindow* window = self.Get()) {
                window->Close();
            }
        }));
    }
    if (engine::GameObject* boxes = BonusNode(root, "rewardBoxes")) {
        // Every child becomes a box and takes the next index, so a decorative child in this
        // container would shift the pairing of boxes and tasks.
        for (engine::GameObject* child : boxes->Children()) {
            auto& box = child->AddComponent<OnlineBonusItem>();
            box.Bind();
            rewardBoxes.emplace_back(&box);
        }
    }
}

// Needs a non-null offer, which Of ensures: the picture path and the first draw use it.
void OnlineBonusWindow::Init(std::shared_ptr<IOnlineBonusOffer> offer)
{
    UserOffer = std::move(offer);
    if (title) {
        title->SetText(Game::Localize("online_bonus_title"));
    }
    if (desc) {
        desc->SetText(Game::Localize("online_bonus_desc"));
    }
    if (descEnd) {
        descEnd->SetText(Game::Localize("online_bonus_desc_end"));
    }
    if (background) {
        IconPlacer::LoadFromAssets(background.Get(), UserOffer->GetFilePath("back")).Done();
    }
    if (pers) {
        IconPlacer::LoadOrStandIn(pers.Get(), DIALOGUE_HEAD,
            IconStandIn::PortraitOf(ONLINE_BONUS_PERS_KIND, Game::Localize("online_bonus_title"), DIALOGUE_HEAD))
            .Done();
    }
    // Forced, so the reward slider starts at its value instead of sliding up from its initial one.
    UpdateVisual(true);
}

::UserOffer* OnlineBonusWindow::Offer() const { return dynamic_cast<::UserOffer*>(UserOffer.get()); }

void OnlineBonusWindow::UpdateVisual(bool force)
{
    if (!UserOffer) {
        return;
    }
    const bool complete = UserOffer->IsAllComplete();
    ShowBonusNode(mainGroup, !complete);
    ShowBonusNode(endGroup, complete);
    // With every box open the chain is hidden, so there is nothing more to draw here; OnTimer
    // keeps the end group's countdown going.
    if (complete) {
        return;
    }
    const auto max = static_cast<float>(UserOffer->MaxProgress());
    // Both sliders get the range before either value, so no value is set against the maximum of an
    // earlier draw.
    for (engine::Slider* slider : {rewardSlider.Get(), timeSlider.Get()}) {
        if (slider != nullptr) {
            slider->SetMaxValue(max);
        }
    }
    if (timeSlider) {
        timeSlider->SetValue(UserOffer->OpenProgress());
    }
    SetRewardSlider(static_cast<float>(UserOffer->OpenIntegerProgress()), force);
    SetSeparators();
    SetRewardBoxes();
}

void OnlineBonusWindow::SetRewardSlider(float value, bool force)
{
    if (!rewardSlider) {
        return;
    }
    // Stopped first, or the old tween would go on writing its own values over the new one.
    _rewardSliderTween.Kill();
    if (force) {
        rewardSlider->SetValue(value);
        return;
    }
    engine::Handle<engine::Slider> slider = rewardSlider;
    // Starts from what the slider shows now: if it stands at 2 and the open progress becomes 3, it
    // glides from 2 to 3 within REWARD_SLIDER_TIME. A redraw in mid-glide continues from the point
    // reached.
    _rewardSliderTween = engine::Tween::To([slider] { return slider ? slider->Value() : 0.0f; },
        [slider](float current) {
            if (slider) {
                slider->SetValue(current);
            }
        },
        value, REWARD_SLIDER_TIME);
    // Ties the tween to the slider's life, so it ends with the slider even if nobody kills it.
    _rewardSliderTween.SetLink(rewardSlider->LifeToken());
}

// A mark between two boxes, at each task's share of the track; the template itself stays hidden.
void OnlineBonusWindow::SetSeparators()
{
    if (!separator || !separator->GetGameObject().Parent()) {
        return;
    }
    engine::GameObject& track = *separator->GetGameObject().Parent();
    separator->GetGameObject().SetActive(false);
    // Clears the marks of the previous draw, which are the active children. The template is spared
    // by the comparison, as the new marks copy its size, colour and height; other inactive
    // children stay too.
    for (engine::GameObject* child : track.Children()) {
        if (child != &separator->GetGameObject() && child->ActiveSelf()) {
            engine::Object::DestroyImmediate(child);
        }
    }
    const int count = static_cast<int>(UserOffer->Tasks().size());
    for (const auto& task : UserOffer->Tasks()) {
        // The last task's mark would fall on the end of the track, where it divides nothing: five
        // tasks give marks for ids 1 to 4.
        if (task->Id == count) {
            continue;
        }
        engine::GameObject& mark = engine::GameObject::Create("separator" + std::to_string(task->Id), &track);
        engine::RectTransform& rect = engine::RectTransform::Ensure(mark);
        rect.SetSizeDelta(separator->SizeDelta());
        if (auto* look = separator->GetGameObject().GetComponent<engine::Image>()) {
            mark.AddComponent<engine::Image>().SetColor(look->GetColor());
        }
        const engine::Vector3 place = separator->GetGameObject().GetTransform().LocalPosition();
        mark.GetTransform().SetLocalPosition({GetIntegerXPosition(task->Id), place.y, place.z});
    }
}

// Splits the track into equal shares by id, whatever time each task needs: on a track 500 wide
// with five tasks, id 2 lies at 500 * 2 / 5 = 200. Gives 0 without a track or tasks, which also
// keeps the division from meeting a zero count.
float OnlineBonusWindow::GetIntegerXPosition(int taskId) const
{
    const engine::GameObject* track = separator ? separator->GetGameObject().Parent() : nullptr;
    const std::size_t count = UserOffer ? UserOffer->Tasks().size() : 0;
    if (track == nullptr || count == 0) {
        return 0;
    }
    return engine::RectTransform::Ensure(const_cast<engine::GameObject&>(*track)).Size().x
        * static_cast<float>(taskId) / static_cast<float>(count);
}

void OnlineBonusWindow::SetRewardBoxes()
{
    // Hints are rebuilt on each draw. The old ones go first, since a box that was closed at the
    // last draw may be reached by now and must no longer show its hint on a tap.
    for (const engine::Handle<HintDisplayBase>& hint : Hints) {
        if (hint) {
            engine::Object::Destroy(hint.Get());
        }
    }
    Hints.clear();
    const auto& tasks = UserOffer->Tasks();
    // Pairs tasks and boxes by index and stops at the shorter list, so surplus tasks get no box
    // and surplus boxes keep their look.
    for (std::size_t i = 0; i < tasks.size() && i < rewardBoxes.size(); ++i) {
        OnlineBonusItem* box = rewardBoxes[i].Get();
        if (box == nullptr) {
            continue;
        }
        engine::Handle<OnlineBonusItem> boxHandle(box);
        std::shared_ptr<IOnlineBonusOffer::Task> task = tasks[i];
        box->SetTask(task, [this, boxHandle, task] {
            if (boxHandle) {
                RewardClick(*boxHandle, task);
            }
        });
        if (!task->IsActive() && !task->IsComplete()) {
            // The box's button is laid out by the next frame.
            engine::Handle<OnlineBonusWindow> self(this);
            // Window or box may be destroyed within that frame, hence handles instead of this and
            // a reference.
            Utils::NextFrame().Done([self, boxHandle, task] {
                if (self && boxHandle) {
                    self->AttachRewardHint(*boxHandle, task);
                }
            });
        }
    }
}

// A closed box tells on a tap what it will give.
void OnlineBonusWindow::AttachRewardHint(OnlineBonusItem& box, const std::shared_ptr<IOnlineBonusOffer::Task>& task)
{
    BasicButton* button = box.button.Get();
    if (button == nullptr) {
        return;
    }
    // Copied into the callback, so the hint can be filled later without the task.
    const std::vector<ItemCount> reward = task->Reward;
    auto& display = HintBuilder::SetupHintShower<HintDisplayBasicButtonClick, ItemCountHint>("ItemCountHint",
        button->GetGameObject(), [reward](ItemCountHint& hint) { hint.SetData({std::string(), reward}); });
    display.SetPosition(DisplayPosition::TransformGlobal).SetDisplayPivot(0.5f, -0.5f);
    Hints.emplace_back(&display);
}

// One box opens at a time: the guard and the input lock hold off a second tap until the reward is handed over.
void OnlineBonusWindow::RewardClick(OnlineBonusItem& rewardBox, const std::shared_ptr<IOnlineBonusOffer::Task>& task)
{
    // Closed and opened boxes come through here too, as every box has the same click handler; only
    // a reached one goes further.
    if (!task->IsActive() || _alreadyClicked) {
        return;
    }
    _alreadyClicked = true;
    // Lock and Unlock must get the same string, so it is built once and captured. For task 3 it is
    // "Online_reward_click_3".
    const std::string lockKey = REWARD_CLICK_LOCK + std::to_string(task->Id);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(lockKey);
    }
    task->SetOpened();
    engine::Handle<OnlineBonusWindow> self(this);
    rewardBox.SetOpened().Done([self, task, lockKey] {
        // Counted from the end of the animation, not from the handover. The callback holds only
        // the key, so the lock is released even if the window has been closed meanwhile.
        engine::Waits::Seconds(UNLOCK_DELAY).Done([lockKey] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(lockKey);
            }
        });
        // The reward is requested whether or not the window still exists; only the redraw and the
        // guard need it. The guard falls after the redraw, so no other box can be opened while the
        // reward is still being handed over.
        task->GetReward().Done([self] {
            if (self) {
                self->UpdateVisual(false);
                self->_alreadyClicked = false;
            }
        });
    });
}

void OnlineBonusWindow::OnStart()
{
    AddListeners();
    // Fills in the clock and the countdown right away, without relying on when the interval first
    // fires.
    OnTimer();
    AbstractWindow::OnStart();
}

void OnlineBonusWindow::AddListeners()
{
    // These callbacks hold the window by a plain pointer, so Timer has to be disposed of before
    // the window goes; OnDestroy does that.
    Timer.Add(engine::FrameStreams::Interval(REFRESH_PERIOD, [this] { OnTimer(); }));
    if (UserOffer) {
        Timer.Add(UserOffer->Updated.Subscribe([this] { UpdateVisual(false); }));
    }
    if (GameReloader* reloader = Game::GameReloader()) {
        Timer.Add(reloader->ApplicationFocus.Subscribe([this] { OnApplicationFocusChange(); }));
    }
}

void OnlineBonusWindow::RemoveListeners() { Timer.Dispose(); }

void OnlineBonusWindow::OnApplicationFocusChange() { Close(); }

void OnlineBonusWindow::OnTimer()
{
    if (!UserOffer) {
        return;
    }
    const std::int64_t online = UserOffer->OnlineTime();
    // The clock shows only while 0 < online <= total. With a total of 7200, 7200 still shows it,
    // while 0 and 7201 hide it.
    const bool bubble = UserOffer->TotalTime() >= online && online > 0;
    if (timerBubble) {
        timerBubble->GetGameObject().SetActive(bubble);
    }
    if (timerText2) {
        timerText2->GetGameObject().SetActive(bubble);
    }
    if (UserOffer->IsAllComplete()) {
        const std::int64_t left = UserOffer->TimeLeft();
        if (endTimer) {
            // The flag turns true in the last hour: 3599 seconds left pass true, 3600 pass false.
            endTimer->SetText(TextFormatting::GetCharNumericTime(left, left < BONUS_HOUR));
            if (engine::GameObject* parent = endTimer->GetGameObject().Parent()) {
                // Laid out at once, so the parent fits the new text in this frame.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
            }
        }
        return;
    }
    if (timeSlider) {
        // Moved even when the clock is hidden, which is why this comes before the bubble check.
        timeSlider->SetValue(UserOffer->OpenProgress());
    }
    if (!bubble) {
        return;
    }
    const std::string onlineText = TextFormatting::GetCharNumericTime(online, true);
    for (engine::Text* label : {timer.Get(), timerText2.Get()}) {
        if (label != nullptr) {
            label->SetText(onlineText);
        }
    }
    if (timerBubble) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*timerBubble);
    }
    if (timer && timerText2) {
        // Puts the second label exactly over the first. It has to follow the rebuild, which may
        // move the first one along with its bubble.
        timerText2->GetGameObject().GetTransform().SetPosition(timer->GetGameObject().GetTransform().Position());
    }
}

void OnlineBonusWindow::OnDestroy()
{
    // Listeners go first, so that no tick or offer update reaches a window being torn down.
    RemoveListeners();
    _rewardSliderTween.Kill();
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
