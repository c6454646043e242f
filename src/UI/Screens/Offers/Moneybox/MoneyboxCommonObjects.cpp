/*
 * Gathers the widgets shared by the moneybox screens into one component on their root and offers
 * setters that tolerate absent widgets. On binds the widgets by node name the first time and
 * returns the same component afterwards. The click methods go through Rewire, which replaces the
 * earlier handler. The slider is moved by a tween kept in _sliderTween, so that a new value can
 * stop the one still running.
 */
#include "UI/Screens/Offers/Moneybox/MoneyboxCommonObjects.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

// Safe to call repeatedly for one root: nodes are looked up and the counter view is added only on
// the first call. Nodes added to the root later are not picked up.
MoneyboxCommonObjects& MoneyboxCommonObjects::On(engine::GameObject& root)
{
    if (auto* existing = root.GetComponent<MoneyboxCommonObjects>()) {
        return *existing;
    }
    auto& common = root.AddComponent<MoneyboxCommonObjects>();
    common.btnHeader = WindowLayout::TextAt(root, "btnHeader");
    common.desc = WindowLayout::TextAt(root, "desc");
    common.desc1 = WindowLayout::TextAt(root, "desc1");
    common.desc2 = WindowLayout::TextAt(root, "desc2");
    common.desc3 = WindowLayout::TextAt(root, "desc3");
    common.buyBtn = WindowLayout::IconButtonAt(root, "buyBtn");
    common.helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
    common.moneyboxBtn = WindowLayout::BasicButtonAt(root, "moneyboxBtn");
    common.loader = WindowLayout::Node(root, "loader");
    common._slider = HudContent::AddDisplaySlider(WindowLayout::Node(root, "_slider"));
    common._bubbleMaxText = WindowLayout::TextAt(root, "_bubbleMaxText");
    common._itemMin = WindowLayout::ImageAt(root, "_itemMin");
    common._itemMax = WindowLayout::ImageAt(root, "_itemMax");
    // Without this node rewardCounter keeps its default, so users of the field have to allow for
    // that.
    if (engine::GameObject* counter = WindowLayout::Node(root, "rewardCounter")) {
        auto& view = counter->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*counter, "icon");
        view.count = WindowLayout::TextAt(*counter, "count");
        common.rewardCounter = &view;
    }
    // Happens only on creation; a later On call leaves a visible loader as it is.
    common.ShowLoader(false);
    return common;
}

void MoneyboxCommonObjects::SetBuyBtnText(const std::string& header, const UserBankItem* bankItem)
{
    WindowLayout::SetText(btnHeader, header);
    if (ButtonTextIcon* button = buyBtn.Get()) {
        UserBank::MakeBuyButton(button, bankItem);
    }
}

// Leaves the button with exactly one handler however often it is called, at the cost of removing
// listeners added elsewhere. An empty callback makes the click do nothing. The subscription owns
// the callback, so whatever it captures must stay valid for as long as the button can be clicked.
void MoneyboxCommonObjects::Rewire(BasicButton* button, std::function<void()> callback)
{
    if (button == nullptr) {
        return;
    }
    button->RemoveAllClickListeners();
    button->onClick().Subscribe([callback = std::move(callback)](engine::Unit) {
        if (callback) {
            callback();
        }
    });
}

void MoneyboxCommonObjects::OnBuyClick(std::function<void()> callback) { Rewire(buyBtn.Get(), std::move(callback)); }

void MoneyboxCommonObjects::OnHelpClick(std::function<void()> callback) { Rewire(helpBtn.Get(), std::move(callback)); }

void MoneyboxCommonObjects::OnMoneyboxClick(std::function<void()> callback)
{
    Rewire(moneyboxBtn.Get(), std::move(callback));
}

// Locks the button without hiding it. The flag is inverted because SetLock takes the locked state.
void MoneyboxCommonObjects::EnbleHelpBtn(bool enabled)
{
    if (BasicButton* button = helpBtn.Get()) {
        button->SetLock(!enabled);
    }
}

void MoneyboxCommonObjects::EnableBuyBtn(bool enabled)
{
    if (ButtonTextIcon* button = buyBtn.Get()) {
        button->SetLock(!enabled);
    }
}

void MoneyboxCommonObjects::ShowBuyBtn(bool shown)
{
    if (ButtonTextIcon* button = buyBtn.Get()) {
        button->GetGameObject().SetActive(shown);
    }
}

void MoneyboxCommonObjects::ShowMoneyboxBtn(bool shown)
{
    if (BasicButton* button = moneyboxBtn.Get()) {
        button->GetGameObject().SetActive(shown);
    }
}

void MoneyboxCommonObjects::SetDescription(const std::string& text) { WindowLayout::SetText(desc, text); }

void MoneyboxCommonObjects::ShowDescription(bool shown)
{
    if (engine::Text* text = desc.Get()) {
        text->GetGameObject().SetActive(shown);
    }
}

void MoneyboxCommonObjects::SetTopDescription(const std::string& text1, const std::string& text2)
{
    WindowLayout::SetText(desc1, text1);
    WindowLayout::SetText(desc2, text2);
}

void MoneyboxCommonObjects::ShowTopDescription(bool shown)
{
    // The list holds copies of the handles, which still refer to the same two text widgets.
    for (const auto& text : {desc1, desc2}) {
        if (engine::Text* field = text.Get()) {
            field->GetGameObject().SetActive(shown);
        }
    }
}

void MoneyboxCommonObjects::SetTopDescription2(const std::string& text) { WindowLayout::SetText(desc3, text); }

void MoneyboxCommonObjects::ShowTopDescription2(bool shown)
{
    if (engine::Text* text = desc3.Get()) {
        text->GetGameObject().SetActive(shown);
    }
}

void MoneyboxCommonObjects::ShowLoader(bool shown) { WindowLayout::SetActive(loader.Get(), shown); }

// Call this before SetSliderValue, which derives its smallest visible fill from the maximum set
// here.
void MoneyboxCommonObjects::SetSliderParams(int max, const std::string& maxText)
{
    if (engine::Slider* slider = _slider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(max));
    }
    WindowLayout::SetText(_bubbleMaxText, maxText);
}

void MoneyboxCommonObjects::SetSliderIcons(const std::string& pathMin, const std::string& pathMax, const Item& item)
{
    const engine::Sprite standIn = ItemsIconFactory::StandInFor(item);
    IconPlacer::LoadOrStandIn(_itemMin.Get(), pathMin, standIn).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    IconPlacer::LoadOrStandIn(_itemMax.Get(), pathMax, standIn).Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

void MoneyboxCommonObjects::SetSliderValue(int value, bool force)
{
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        return;
    }
    // Any value from 1 upwards shows at least a tenth of the maximum, rounded down, so that small
    // progress is visible. With a maximum of 500, a value of 20 is shown as 50, 120 as 120, and 0
    // as an empty bar. With a maximum of 5 the tenth rounds down to 0, and 1 is shown as 1.
    const float shown = value < 1 ? 0.0f
                                  : std::max(static_cast<float>(value), static_cast<float>(static_cast<int>(slider->MaxValue() * 0.1f)));
    // Stopped before either path; otherwise the old tween would go on overwriting the forced value
    // or compete with the new one.
    _sliderTween.Kill();
    if (force) {
        slider->SetValue(shown);
        return;
    }
    engine::Handle<engine::Slider> bar(slider);
    // Starts from wherever the bar stands now, so a change in mid-movement does not jump. The
    // handle and the link to the slider's life token keep the tween from touching a destroyed
    // slider.
    _sliderTween = engine::Tween::To([bar] { return bar ? bar->Value() : 0.0f; },
        [bar](float next) {
            if (engine::Slider* target = bar.Get()) {
                target->SetValue(next);
            }
        },
        shown, SLIDER_TWEEN_TIME)
                       .SetLink(slider->LifeToken());
}

// Gives what the bar displays, not the last value passed in: it may be partway through a tween or
// raised to the minimum fill. Without a slider it is 0.
float MoneyboxCommonObjects::SliderValue() const
{
    const engine::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}
