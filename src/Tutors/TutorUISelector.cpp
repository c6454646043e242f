/*
 * Builds an overlay from a template and puts a copy of a chosen interface element into it. The
 * three specialised creators start from CreateUISelector, then add the copy and their own bubble,
 * arrow or hand once the overlay promise resolves. Bind must run before other methods, because
 * they work through the handles it fills. A part the template lacks leaves an empty handle, and
 * the code that uses it skips that step. Close destroys the whole overlay object, the copy
 * included.
 */
#include "Tutors/TutorUISelector.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using Made = engine::Handle<TutorUISelector>;

// Compares the squared length, which avoids a square root. A zero offset gives 0 and fails, so the
// template's own position stays; {0.001, 0} gives about 0.000001 and passes.
bool IsSelectorOffset(engine::Vector2 offset) { return offset.SqrMagnitude() >= 9.99999944e-11f; }

template <class T>
engine::Handle<T> SelectorPart(engine::GameObject& root, const char* path)
{
    // Both a missing node and a node without the component end as an empty handle, so callers need
    // a single check.
    engine::GameObject* node = root.Find(path);
    return engine::Handle<T>(node != nullptr ? node->GetComponent<T>() : nullptr);
}

engine::Handle<engine::GameObject> SelectorNode(engine::GameObject& root, const char* path)
{
    return engine::Handle<engine::GameObject>(root.Find(path));
}

engine::Promise<Made> NoSelector()
{
    GameLogger::warning("[TutorUISelector] TutorUISelector result is null");
    return engine::Promise<Made>::Rejected(std::make_exception_ptr(std::runtime_error("TutorUISelector result is null")));
}

// The shape, pictures, texts and buttons of a subtree; a copied button passes its
// presses on to the source's listeners, so the copy does what the original does.
void CopyNode(const engine::GameObject& source, engine::GameObject& copy)
{
    const engine::Transform& from = source.GetTransform();
    copy.GetTransform().SetLocalPosition(from.LocalPosition());
    copy.GetTransform().SetLocalRotation(from.LocalRotation());
    copy.GetTransform().SetLocalScale(from.LocalScale());
    // Only interface elements have this kind of transform. Anchors, pivot and size go in before
    // the anchored position, which is measured relative to them.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&source.GetTransform())) {
        engine::RectTransform& target = engine::RectTransform::Ensure(copy);
        target.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
        target.SetPivot(rect->Pivot());
        target.SetSizeDelta(rect->SizeDelta());
        target.SetAnchoredPosition(rect->AnchoredPosition());
    }
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto& made = copy.AddComponent<engine::Image>();
        made.SetSprite(image->GetSprite());
        made.SetColor(image->GetColor());
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        auto& made = copy.AddComponent<engine::Text>();
        made.SetText(text->GetText());
        made.SetFontSize(text->FontSize());
        made.SetAlignment(text->Alignment());
        made.SetColor(text->GetColor());
    }
    if (auto* button = source.GetComponent<engine::Button>()) {
        auto& made = copy.AddComponent<engine::Button>();
        made.SetInteractable(button->Interactable());
        // The listener holds a handle to the source button, not a bare pointer, so a press after
        // the source is destroyed does nothing.
        made.OnClick().Subscribe([original = engine::Handle<engine::Button>(button)](const engine::Unit& unit) {
            if (original) {
                original->OnClick().OnNext(unit);
            }
        });
    }
    // Recurses depth first, creating each child under the copy with the source's name, so the
    // copied tree has the same shape.
    for (const engine::GameObject* child : source.Children()) {
        CopyNode(*child, engine::GameObject::Create(child->Name(), &copy));
    }
    // Uses the node's own active flag, not its state in the hierarchy, so a part hidden in the
    // source is hidden in the copy too.
    copy.SetActive(source.ActiveSelf());
}

} // namespace

engine::Promise<Made> TutorUISelector::CreateUISelector()
{
    AssetsManager* assets = AssetsManager::Instance();
    engine::GameObject* topLayer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    // The template is loaded only when the assets manager and the top layer both exist; a failure
    // of any of the three gives a rejected promise.
    if (assets == nullptr || topLayer == nullptr || !WindowTemplates::Load(PATH)) {
        return NoSelector();
    }
    return assets->Create<engine::GameObject>(PATH, topLayer).Then([](const engine::Handle<engine::GameObject>& root) {
        if (!root) {
            GameLogger::warning("[TutorUISelector] TutorUISelector result is null");
            // Throwing inside the continuation rejects the returned promise, so callers see the
            // same kind of failure as from NoSelector.
            throw std::runtime_error("TutorUISelector result is null");
        }
        auto& selector = root->AddComponent<TutorUISelector>();
        selector.Bind();
        return Made(&selector);
    });
}

void TutorUISelector::Bind()
{
    engine::GameObject& root = GetGameObject();
    content = SelectorNode(root, "content");
    frontLocker = SelectorNode(root, "frontLocker");
    frontLockerBtn = SelectorPart<engine::Button>(root, "frontLocker/frontLockerBtn");
    back = SelectorPart<engine::Image>(root, "back");
    bubble = SelectorNode(root, "bubble");
    bubbleText = SelectorPart<engine::Text>(root, "bubble/bubbleText");
    smartArrow = SelectorNode(root, "smartArrow");
    arrow = SelectorNode(root, "smartArrow/arrow");
    arrowText = SelectorPart<engine::Text>(root, "smartArrow/arrowText");
    // Both hints start hidden, and a creator turns on just the one it needs.
    for (engine::GameObject* part : {bubble.Get(), smartArrow.Get()}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
}

engine::Promise<Made> TutorUISelector::CreateBubbleUISelector(
    engine::GameObject* objToSelect, const std::string& text, engine::Vector2 bubbleOffset)
{
    // The overlay may be ready only later, when the element could be gone. The handle then yields
    // null and CreateObjectCopy makes no copy.
    engine::Handle<engine::GameObject> source(objToSelect);
    return CreateUISelector().Then([source, text, bubbleOffset](const Made& selector) {
        if (selector->bubble) {
            selector->bubble->SetActive(true);
        }
        if (selector->bubbleText) {
            selector->bubbleText->SetText(text);
        }
        selector->CreateObjectCopy(source.Get());
        if (selector->bubble && IsSelectorOffset(bubbleOffset)) {
            selector->bubble->GetTransform().SetLocalPosition({bubbleOffset.x, bubbleOffset.y, 0});
        }
        return selector;
    });
}

engine::Promise<Made> TutorUISelector::CreateArrowUISelector(
    engine::GameObject* objToSelect, const std::string& text, engine::Vector2 arrowOffset)
{
    engine::Handle<engine::GameObject> source(objToSelect);
    return CreateUISelector().Then([source, text, arrowOffset](const Made& selector) {
        if (selector->smartArrow) {
            selector->smartArrow->SetActive(true);
        }
        if (selector->arrowText) {
            selector->arrowText->SetText(text);
        }
        engine::GameObject* copy = selector->CreateObjectCopy(source.Get());
        // The arrow group is moved before it is turned, because RotateArrowToPoint measures the
        // angle from the group's current position.
        if (selector->smartArrow && IsSelectorOffset(arrowOffset)) {
            selector->smartArrow->GetTransform().SetLocalPosition({arrowOffset.x, arrowOffset.y, 0});
        }
        if (copy != nullptr) {
            selector->RotateArrowToPoint(copy->GetTransform().LocalPosition());
        }
        return selector;
    });
}

engine::Promise<Made> TutorUISelector::CreateButtonHandUISelector(engine::GameObject* btn,
    std::function<void()> onClick, engine::Vector2 offset, float /*handDirection*/, bool alphaBack)
{
    engine::Handle<engine::GameObject> source(btn);
    return CreateUISelector().Then([source, onClick = std::move(onClick), offset, alphaBack](const Made& selector) {
        engine::GameObject* copy = selector->CreateObjectCopy(source.Get());
        engine::Button* button = copy != nullptr ? copy->GetComponent<engine::Button>() : nullptr;
        // The hand is parented to the copy, so its offset is in the copy's local space. It arrives
        // through its own promise, and the selector is returned without waiting for it.
        if (copy != nullptr) {
            ::TutorHand::CreateHandUI(&copy->GetTransform(), 0.0f)
                .Then([offset](const engine::Handle<::TutorHand>& hand) {
                    if (hand) {
                        hand->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
                    }
                })
                .Done();
        }
        // The front locker would otherwise take the tap meant for the copied button.
        if (selector->frontLocker) {
            selector->frontLocker->SetActive(false);
        }
        if (button != nullptr) {
            // CopyNode has already subscribed a listener that forwards to the source. Swapping the
            // click stream first leaves `onClick` as the only reaction; without it the press would
            // run the original action as well.
            button->SwapOnClick();
            button->OnClick().Subscribe([onClick](const engine::Unit&) {
                if (onClick) {
                    onClick();
                }
            });
        }
        if (alphaBack && selector->back) {
            // Zero alpha makes the background invisible but leaves the object in place.
            selector->back->SetColor({0, 0, 0, 0});
        }
        return selector;
    });
}

void TutorUISelector::OnClick(std::function<void()> action)
{
    if (!frontLockerBtn) {
        return;
    }
    // Replaces the stream, so a second call to OnClick overrides the first action and does not add
    // to it.
    frontLockerBtn->SwapOnClick();
    frontLockerBtn->OnClick().Subscribe([action = std::move(action)](const engine::Unit&) {
        if (action) {
            action();
        }
    });
}

void TutorUISelector::Close() { engine::Object::Destroy(&GetGameObject()); }

engine::GameObject* TutorUISelector::CreateObjectCopy(engine::GameObject* objToSelect)
{
    if (objToSelect == nullptr || !content) {
        return nullptr;
    }
    engine::GameObject& copy = engine::GameObject::Create(objToSelect->Name(), content.Get());
    CopyNode(*objToSelect, copy);
    engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
    // The measured rectangle is used because a size delta depends on the anchors. A source
    // stretched over a 200 wide parent can have a delta of 0 while its rectangle is 200 wide; with
    // both anchors at the centre the copy needs the full 200.
    const engine::Rect area = engine::RectTransform::Ensure(*objToSelect).LocalRect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({area.width, area.height});
    // The world position is set last, after the anchors and size, so the copy lands over the
    // source although their parents differ.
    rect.SetPosition(objToSelect->GetTransform().Position());
    return &copy;
}

void TutorUISelector::RotateArrowToPoint(engine::Vector3 target)
{
    if (!smartArrow) {
        return;
    }
    const engine::Vector3 from = smartArrow->GetTransform().LocalPosition();
    // Converts radians to degrees, counted from the positive x axis. From {0, 0} to {100, 100}
    // atan2 gives about 0.785, which becomes 45; a target straight above gives 90.
    const float angle = std::atan2(target.y - from.y, target.x - from.x) * 57.29578f;
    if (arrow) {
        arrow->GetTransform().SetLocalRotation(angle);
    }
    if (arrowText) {
        arrowText->GetTransform().SetLocalRotation(-angle);
    }
}
