/*
 * Shared steps with which the hint classes fill their views; no state is kept here, so the callers
 * own the counters and nodes they pass in. The setters accept null for a part the layout lacks and
 * then do nothing, which lets a caller pass on its handles unchecked. A fill sets texts and
 * counters first and ends with the layout rebuild, because the rebuild has to measure the final
 * content.
 */
#include "UI/Hints/HintViews.h"

#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/General/MaxWidthLayoutElement.h"
#include "UI/Hints/HintBase.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/UserData.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HintViews::Show(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void HintViews::Show(engine::Component* view, bool shown)
{
    if (view != nullptr) {
        view->GetGameObject().SetActive(shown);
    }
}

void HintViews::SetText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

void HintViews::SetShownText(engine::Text* text, const std::string& value)
{
    Show(text, !value.empty());
    SetText(text, value);
}

void HintViews::SetHeaderAndDescription(engine::Text* header, engine::Text* description, const std::string& headerText,
    const std::string& descHint, float maxWidth)
{
    SetShownText(header, headerText);
    SetShownText(description, descHint);
    SetMaxWidth(description, maxWidth);
}

void HintViews::SetMaxWidth(engine::Text* text, float maxWidth)
{
    if (text == nullptr) {
        return;
    }
    // An existing cap is reused, so a refill changes the one width limit instead of stacking
    // components on the text.
    auto* cap = text->GetComponent<MaxWidthLayoutElement>();
    if (cap == nullptr) {
        cap = &text->GetGameObject().AddComponent<MaxWidthLayoutElement>();
    }
    cap->SetMaxWidth(maxWidth);
}

int HintViews::PlayerLevel() { return Game::User && Game::User->Level ? Game::User->Level->Id : 0; }

std::string HintViews::NeedForText(const Item& item)
{
    return Items::IsFPOrderItem(&item) ? UserOfferFarmerPass::getHintTextForItem(item) : item.GetDescNeedFor();
}

// The returned handles are the record of the copies that RemoveCounters needs before the next
// fill; an empty entry list gives an empty result.
HintViews::Counters HintViews::MakeCounters(const engine::Template& counter, engine::GameObject& parent,
    const std::vector<ItemCount>& entries, ItemCountStyle style)
{
    Counters made;
    for (const ItemCount& entry : entries) {
        engine::GameObject& copy = counter.Instantiate(&parent);
        copy.SetActive(true);
        if (auto* view = copy.GetComponent<ItemCountView>()) {
            view->CountStyle = style;
            view->SetItemCount(entry).Done();
            made.emplace_back(view);
        }
    }
    return made;
}

void HintViews::RemoveCounters(Counters& counters)
{
    for (const auto& view : counters) {
        if (view) {
            // Immediate destruction takes the old counters out of their parent before a layout
            // rebuild in the same frame can measure them.
            engine::Object::DestroyImmediate(&view->GetGameObject());
        }
    }
    counters.clear();
}

ItemCountView* HintViews::CopyBeside(const engine::Template& counter, const ItemCountView& original)
{
    engine::GameObject* parent = original.GetGameObject().Parent();
    if (parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& copy = counter.Instantiate(parent);
    copy.SetActive(true);
    // Only position and rotation are taken over from the original; the scale stays the template's
    // own.
    const engine::Transform& from = original.GetGameObject().GetTransform();
    engine::Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    return copy.GetComponent<ItemCountView>();
}

void HintViews::RemoveNodes(std::vector<engine::Handle<engine::GameObject>>& nodes)
{
    for (const auto& node : nodes) {
        if (node) {
            engine::Object::DestroyImmediate(node.Get());
        }
    }
    nodes.clear();
}

void HintViews::Rebuild(HintBase& hint)
{
    if (engine::RectTransform* rect = hint.Rect()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void HintViews::FlipBackgroundLater(HintBase& hint, engine::GameObject* background)
{
    // The hint or its background may be destroyed before the next frame, so the callback holds
    // handles and tests both.
    const engine::Handle<HintBase> self(&hint);
    const engine::Handle<engine::GameObject> back(background);
    engine::Waits::NextFrame().Then([self, back] {
        // The pivot is read here, a frame after the fill, not when the flip was asked for. A pivot
        // y of 1 turns the background over, while 0.5 or 0 leaves it alone.
        if (!self || !back || self->DisplayPivot().y <= 0.5f) {
            return;
        }
        engine::Transform& transform = back->GetTransform();
        engine::Vector3 scale = transform.LocalScale();
        scale.y = -1.0f;
        transform.SetLocalScale(scale);
    });
}
