/*
 * Steps through a list of id and name pairs with two arrow buttons. Init stores the list and
 * subscribes the arrows, and their clicks, Init and SetData all end in SetIndex, which alone
 * changes the index and redraws the text and arrows. Data reads the value back from the same
 * index.
 */
#include "UI/Screens/Community/CommunityPropertySelector.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

std::string CommunityPropertySelector::IdValue::Name() const { return NeedLocalize ? Utils::Localize(name) : name; }

CommunityPropertySelector* CommunityPropertySelector::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& selector = node->AddComponent<CommunityPropertySelector>();
    selector.btnLeft = WindowLayout::BasicButtonAt(*node, "btnLeft");
    selector.btnRight = WindowLayout::BasicButtonAt(*node, "btnRight");
    selector.text = WindowLayout::TextAt(*node, "text");
    return &selector;
}

// Replaces both the list and the click subscriptions, so a second Init does not make one click
// move two steps. Fields must be set before SetIndex, which clamps against the new list's size.
void CommunityPropertySelector::Init(std::vector<IdValue> fields, int startIndex)
{
    WindowLayout::SetActive(btnLeft ? &btnLeft->GetGameObject() : nullptr, true);
    WindowLayout::SetActive(btnRight ? &btnRight->GetGameObject() : nullptr, true);
    _clicks.Clear();
    const auto step = [this](int by) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClickIcons();
        }
        SetIndex(index + by);
    };
    if (BasicButton* left = btnLeft.Get()) {
        _clicks.Add(left->onClick().Subscribe([step](engine::Unit) { step(-1); }));
    }
    if (BasicButton* right = btnRight.Get()) {
        _clicks.Add(right->onClick().Subscribe([step](engine::Unit) { step(1); }));
    }
    Fields = std::move(fields);
    SetIndex(startIndex);
}

void CommunityPropertySelector::SetIndex(int value)
{
    const int count = static_cast<int>(Fields.size());
    // With three fields a value of 5 becomes 2, and -1 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty list, as std::clamp needs a bound not below the lower one.
    index = std::clamp(value, 0, std::max(count - 1, 0));
    WindowLayout::SetText(text, count > 0 ? Fields[index].Name() : std::string());
    WindowLayout::SetActive(btnLeft ? &btnLeft->GetGameObject() : nullptr, index > 0);
    // For an empty list this is 0 < -1, so the right arrow is hidden as well as the left.
    WindowLayout::SetActive(btnRight ? &btnRight->GetGameObject() : nullptr, index < count - 1);
}

int CommunityPropertySelector::Data() const { return Fields.empty() ? 0 : Fields[index].Value; }

void CommunityPropertySelector::SetData(int value)
{
    const auto found = std::find_if(Fields.begin(), Fields.end(), [value](const IdValue& field) { return field.Value == value; });
    SetIndex(found != Fields.end() ? static_cast<int>(found - Fields.begin()) : 0);
}

void CommunityPropertySelector::OnDestroy() { _clicks.Clear(); }
