/*
 * Draws one day of the week track and fills it with reward cells. Init stores the day, then runs
 * SetStatus, SetByStatus and SetItems in that order, because the later two read the status the
 * first one derives. After a reward is taken the window calls just the first two, and SetByStatus
 * hands the new status to the existing cells. Taps go through OnClick to the callback from the
 * window, which does the actual taking.
 */
#include "UI/Screens/Marathon2/Marathon2DayView.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Marathon2/Marathon2DayItemView.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// Counted in frames, not seconds, so the real delay depends on the frame rate.
constexpr int SHINE_DELAY_FRAMES = 5;
constexpr float PASSED_INNER_ALPHA = 0.7f;

// Finds a node through its RectTransform; the result is null when no such node exists.
engine::GameObject* DayViewNode(engine::GameObject& root, const char* name)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

void ShowDayViewNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

void Marathon2DayView::Bind()
{
    engine::GameObject& root = GetGameObject();
    _viewTransform = &engine::RectTransform::Ensure(root);
    _outerCanvas = root.GetComponent<engine::CanvasGroup>();
    _background = Utils::GetChildComponentByName<engine::Image>(root, "background");
    _backgroundDone = Utils::GetChildComponentByName<engine::Image>(root, "backgroundDone");
    _backgroundCurrent = Utils::GetChildComponentByName<engine::Image>(root, "backgroundCurrent");
    _backgroundWeekEnd = Utils::GetChildComponentByName<engine::Image>(root, "backgroundWeekEnd");
    // The three looks are pictures to copy from, never shown themselves.
    for (engine::Image* look : {_backgroundDone.Get(), _backgroundCurrent.Get(), _backgroundWeekEnd.Get()}) {
        if (look != nullptr) {
            look->GetGameObject().SetActive(false);
        }
    }
    _textDay = Utils::GetChildComponentByName<engine::Text>(root, "textDay");
    if (engine::GameObject* inner = DayViewNode(root, "innerCanvas")) {
        _innerCanvas = inner->GetComponent<engine::CanvasGroup>();
    }
    _itemsContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "itemsContainer");
    _currentInformer = DayViewNode(root, "currentInformer");
    _doneMark = DayViewNode(root, "doneMark");
    _shineAnim = DayViewNode(root, "shineAnim");
    if (engine::GameObject* button = DayViewNode(root, "button")) {
        _button = &button->AddComponent<BasicButton>();
    }
    // Loaded once per view and kept, so SetItems can choose between the two sizes each time it
    // rebuilds the cells.
    _bigItem = WindowTemplates::Load(BIG_ITEM_PATH);
    _smallItem = WindowTemplates::Load(SMALL_ITEM_PATH);
}

void Marathon2DayView::Init(
    Marathon2Window& window, std::shared_ptr<UserMarathon2Day> dayData, std::function<void()> getAction)
{
    _window = &window;
    _dayData = std::move(dayData);
    _getAction = std::move(getAction);
    if (_textDay) {
        _textDay->SetText(Game::Localize("marathon2_day", {std::to_string(_dayData->Day)}));
    }
    if (_button) {
        // A week change runs Init again on the same view, and an old subscription left in place
        // would make one tap count twice.
        _button->onClick().Clear();
        _button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    SetStatus();
    SetByStatus();
    SetItems();
}

void Marathon2DayView::SetStatus()
{
    // A taken day is Passed whatever CanGet says. This updates the field alone; SetByStatus has to
    // follow for the look to change.
    if (_dayData->Ended) {
        _currentStatus = DayStatus::Passed;
    } else {
        _currentStatus = _dayData->CanGet() ? DayStatus::Current : DayStatus::Future;
    }
}

void Marathon2DayView::SetByStatus()
{
    const bool passed = _currentStatus == DayStatus::Passed;
    if (passed) {
        SetBackground(_backgroundDone);
    } else {
        // The week-end picture serves both a takeable and a coming day, while a taken week-end day
        // looks like any other taken day.
        SetBackground(_dayData->IsWeekEnd() ? _backgroundWeekEnd : _backgroundCurrent);
    }
    if (_textDay) {
        _textDay->SetColor(passed ? _textDayDoneMaterial : _textDayCurrentMaterial);
    }
    if (_innerCanvas) {
        _innerCanvas->SetAlpha(passed ? PASSED_INNER_ALPHA : 1.0f);
    }
    ShowDayViewNode(_doneMark, passed);
    ShowDayViewNode(_currentInformer, _currentStatus == DayStatus::Current);
    // Switched off first in every case, so a day that is no longer current loses its shine and a
    // current one starts it afresh after the delay.
    TurnOffShinwAnim();
    if (_currentStatus == DayStatus::Current) {
        ShowShineLater();
        // This changes the order of the nodes under the parent, but the window collected its day
        // views once at the start, so the match of days to views stays as it was.
        GetGameObject().SetAsLastSibling();
    }
    for (const engine::Handle<Marathon2DayItemView>& item : _items) {
        if (item) {
            item->SetStatus(_currentStatus);
        }
    }
}

// The picture and its tint stand in for the template's background of that look.
void Marathon2DayView::SetBackground(const engine::Handle<engine::Image>& picture)
{
    if (_background && picture) {
        _background->SetSprite(picture->GetSprite());
        _background->SetColor(picture->GetColor());
    }
}

void Marathon2DayView::ShowShineLater()
{
    engine::Handle<Marathon2DayView> self(this);
    engine::Waits::NextFrame(SHINE_DELAY_FRAMES).Done([self] {
        // Both the view and the status are tested again after the wait, since the day may have
        // been taken or the view destroyed in those frames.
        if (self && self->_shineAnim && self->_currentStatus == DayStatus::Current) {
            self->_shineAnim->SetActive(true);
        }
    });
}

void Marathon2DayView::SetItems()
{
    for (const engine::Handle<Marathon2DayItemView>& item : _items) {
        if (item) {
            // Old cells go at once, before the new ones are made, so the container does not hold
            // both sets.
            engine::Object::DestroyImmediate(&item->GetGameObject());
        }
    }
    _items.clear();
    const std::size_t items = _dayData->Items.size();
    const std::size_t count = items + _dayData->Entities.size();
    // The size follows the number of rewards in the day, not the number of cells shown. With the
    // default threshold of 3, two rewards use the big template and three use the small one.
    const std::optional<engine::Template>& pf =
        count < static_cast<std::size_t>(_smallItemsFromViews) ? _bigItem : _smallItem;
    if (!pf || !_itemsContainer) {
        return;
    }
    const auto limit = static_cast<std::size_t>(_maxItemsInView);
    // Items come before entities, and the limit cuts off the rest. With the default limit of 1, a
    // day with two items and one entity picks the small template and shows just Items[0].
    for (std::size_t i = 0; i < count && _items.size() < limit; ++i) {
        Marathon2DayItemView* view = MakeItemView(*pf);
        if (i < items) {
            view->SetItem(_dayData->Items[i], _currentStatus);
        } else {
            // The index runs on past the items: with two items, i = 2 is Entities[0].
            view->SetEntity(_dayData->Entities[i - items], _currentStatus);
        }
        _items.emplace_back(view);
    }
}

Marathon2DayItemView* Marathon2DayView::MakeItemView(const engine::Template& pf)
{
    // SetItems has already checked the container. Bind must run on the copy before it is filled,
    // or the texts and images would have no handles to go to.
    engine::GameObject& copy = pf.Instantiate(&_itemsContainer->GetGameObject());
    auto& view = copy.AddComponent<Marathon2DayItemView>();
    view.Bind();
    return &view;
}

void Marathon2DayView::OnClick()
{
    // The day is asked again at the tap, so the stored status being out of date cannot start a
    // second taking.
    if (_dayData && _dayData->CanGet() && _getAction) {
        _getAction();
    }
}

void Marathon2DayView::TurnOffShinwAnim() { ShowDayViewNode(_shineAnim, false); }
