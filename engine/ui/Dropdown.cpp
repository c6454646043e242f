/*
 * Keeps a list of options with a chosen index, and builds the popup list anew each time it opens.
 * A click on the widget switches between Show and Hide, while a click on an item goes through
 * SetValue and then Hide. The index is written only in Set, which clamps it, refreshes the caption
 * and then notifies. The item click subscriptions are held in _itemClicks until Hide or OnDestroy
 * disposes them.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Dropdown::ClearOptions()
{
    _options.clear();
    Set(0, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

std::string Dropdown::SelectedText() const
{
    return _value < static_cast<int>(_options.size()) ? _options[static_cast<std::size_t>(_value)] : std::string();
}

void Dropdown::SetCaptionText(engine::Text* text)
{
    _captionText = text;
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    GameObject& list = GameObject::Create(LIST_NAME, &GetGameObject());
    // One widget's height per item, hanging from the widget's lower edge.
    const float itemHeight = GetRectTransform().LocalRect().height;
    RectTransform& rect = RectTransform::Ensure(list);
    // Anchored to the widget's lower edge with the pivot at the list's top, the list hangs below;
    // a width delta of 0 keeps the widget's width. Three options at height 30 make it 90 high.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, itemHeight * static_cast<float>(_options.size())});
    rect.SetAnchoredPosition({});
    auto& canvas = list.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(LIST_SORTING_ORDER);
    list.AddComponent<Image>().SetColor(Color(1, 1, 1, 1));
    for (std::size_t i = 0; i < _options.size(); ++i) {
        AddItem(list, static_cast<int>(i), itemHeight);
    }
    _list = &list;
}

void Dropdown::Hide()
{
    for (Disposable& click : _itemClicks) {
        click.Dispose();
    }
    _itemClicks.clear();
    if (GameObject* list = _list.Get()) {
        Object::Destroy(list);
    }
    // IsExpanded reads this handle, so clearing it makes the dropdown count as closed at once,
    // whenever the object itself goes away.
    _list = {};
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy()
{
    // The callbacks capture this, so their subscriptions must not outlive the component.
    for (Disposable& click : _itemClicks) {
        click.Dispose();
    }
    _itemClicks.clear();
}

void Dropdown::Set(int value, bool notify)
{
    // The lower bound of 0 keeps the clamp range valid with no options, where the index becomes 0.
    // With three options, a value of 7 becomes 2.
    const int last = std::max(0, static_cast<int>(_options.size()) - 1);
    const int clamped = std::clamp(value, 0, last);
    const bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    // The index and caption are already updated here, so a listener that reads them sees the new
    // choice.
    if (changed && notify) {
        _onValueChanged.OnNext(_value);
    }
}

void Dropdown::RefreshShownValue()
{
    if (engine::Text* caption = _captionText.Get()) {
        caption->SetText(SelectedText());
    }
}

void Dropdown::AddItem(GameObject& list, int index, float height)
{
    GameObject& item = GameObject::Create("Item " + std::to_string(index), &list);
    RectTransform& rect = RectTransform::Ensure(item);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    // Items stack downward from the list's top edge: at height 30, item 2 sits at -60.
    rect.SetAnchoredPosition({0, -height * static_cast<float>(index)});
    item.AddComponent<Image>().SetColor(index == _value ? Color(0.85f, 0.9f, 1, 1) : Color(1, 1, 1, 1));
    auto& button = item.AddComponent<Button>();

    GameObject& label = GameObject::Create("Label", &item);
    RectTransform& labelRect = RectTransform::Ensure(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({-20, 0});
    auto& text = label.AddComponent<Text>();
    text.SetText(_options[static_cast<std::size_t>(index)]);
    text.SetFontSize(height * 0.6f);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetColor(Color(0.1f, 0.1f, 0.1f, 1));
    text.SetRaycastTarget(false);

    // Hide disposes the very subscription this callback runs from, so it comes last.
    _itemClicks.push_back(button.OnClick().Subscribe([this, index](const Unit&) {
        SetValue(index);
        Hide();
    }));
}

} // namespace engine
