/*
 * Turns a template node into a sliding bookmark tab: Attach reads its number and colour from the
 * node, and Activate and Deactivate share one tween that moves it sideways.
 */
#include "UI/Screens/Museum/MuseumTabButton.h"

#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cctype>
#include <string>

MuseumTabButton& MuseumTabButton::Attach(engine::GameObject& root)
{
    auto& tab = root.AddComponent<MuseumTabButton>();
    tab.rectTransform = &engine::RectTransform::Ensure(root);
    TrainLayout::PlainButton(root, root.Name());
    if (const auto* image = root.GetComponent<engine::Image>()) {
        tab.backgroundColor = image->GetColor();
    }
    const std::string& name = root.Name();
    std::size_t digits = name.size();
    // Walks back over the trailing digits: for "tab12" the index drops from 5 to 3, leaving "12".
    // The cast matters because isdigit is undefined for negative char values.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])) != 0) {
        --digits;
    }
    if (digits < name.size()) {
        tab.bookmarkID = std::stoi(name.substr(digits));
    }
    return tab;
}

void MuseumTabButton::Activate() { SlideTo(activatePosX); }

void MuseumTabButton::Deactivate() { SlideTo(deactivatePosX); }

void MuseumTabButton::SlideTo(float x)
{
    // Two live tweens would fight over x. The new one starts from the present position, so a tab
    // reversed midway doesn't jump.
    _slide.Kill();
    engine::Handle<engine::RectTransform> rect = rectTransform;
    _slide = engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
        [rect](float value) {
            if (rect) {
                rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
            }
        },
        x, animationTime);
}

void MuseumTabButton::OnDestroy() { _slide.Kill(); }
