/*
 * Keeps a row of item views inside a strip that widens to a limit and then scrolls. Each update
 * finds or makes the view, places it, sizes the row and retargets the widening. The new count
 * appears at once if the view is in sight, otherwise when the scroll to it completes.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredientsPanel.h"

#include "UI/General/ItemCountView.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace {

constexpr float COUNT_PULSE = 1.3f;
constexpr float COUNT_PULSE_TIME = 0.2f;

} // namespace

void PartySubmarineGameIngredientsPanel::AddIngredientToPanel(const ItemCount& itemCount)
{
    if (panel == nullptr || container == nullptr) {
        return;
    }
    // Must come before the index and the size are read: a new kind is appended here, so the search
    // below finds it and the row width includes it.
    ItemCountView& view = ViewOf(itemCount);
    auto& rect = engine::RectTransform::Ensure(view.GetGameObject());
    const float width = rect.SizeDelta().x;
    const auto index = static_cast<float>(std::find(_ingredients.begin(), _ingredients.end(), &view) - _ingredients.begin());
    // With padding 10, spacing 8 and views 100 wide, the third view sits at 10 + 108 * 2 = 226,
    // and a row of three is 20 + 300 + 16 = 336 wide.
    rect.SetAnchoredPosition({padding + (spacing + width) * index, rect.AnchoredPosition().y});
    const auto count = static_cast<float>(_ingredients.size());
    const float containerWidth = 2 * padding + width * count + spacing * (count - 1);
    container->SetSizeDelta({containerWidth, container->SizeDelta().y});

    _wideTween.Kill();
    // Sight and scrolling are judged on the width the strip is growing to, so
    // that a widening strip keeps the kinds that will fit in it in sight.
    float stripWidth = panel->SizeDelta().x;
    // A strip already at its limit is left alone. One still growing gets a new target from its
    // present width, which is why the old tween is killed first.
    if (stripWidth != maxWidth) {
        stripWidth = std::min(maxWidth, containerWidth);
        engine::RectTransform* strip = panel;
        _wideTween = engine::Tween::To([strip] { return strip->SizeDelta().x; },
            [strip](float value) { strip->SetSizeDelta({value, strip->SizeDelta().y}); }, stripWidth, TWEEN_TIME)
                         .SetLink(LifeToken());
    }
    _scrollTween.Kill();
    const float x = rect.AnchoredPosition().x + container->AnchoredPosition().x;
    // In sight means the whole view fits in the strip, not just a part of it.
    if (x >= 0 && x + width <= stripWidth) {
        ShowCount(view, itemCount);
    } else {
        engine::RectTransform* row = container;
        const engine::Handle<ItemCountView> shown(&view);
        // Brings the view to the left padding, but not so far that the row's end leaves the
        // strip's right edge. With six views of 100 the row is 660 and the strip 600: the sixth,
        // at 550, asks for -540 and gets -60.
        const float target = std::max(padding - rect.AnchoredPosition().x, stripWidth - containerWidth);
        _scrollTween = engine::Tween::To([row] { return row->AnchoredPosition().x; },
            [row](float value) { row->SetAnchoredPosition({value, row->AnchoredPosition().y}); }, target, TWEEN_TIME)
                           .SetLink(LifeToken())
                           .OnComplete([this, shown, itemCount] {
                               if (ItemCountView* live = shown.Get()) {
                                   ShowCount(*live, itemCount);
                               }
                           });
    }
}

ItemCountView& PartySubmarineGameIngredientsPanel::ViewOf(const ItemCount& itemCount)
{
    // The two lists run in parallel: the id at a position belongs to the view at the same
    // position, so they have to grow together.
    const auto known = std::find(_ingredientIds.begin(), _ingredientIds.end(), itemCount.ItemId);
    if (known != _ingredientIds.end()) {
        return *_ingredients[static_cast<std::size_t>(known - _ingredientIds.begin())];
    }
    engine::GameObject& object = itemTemplate ? itemTemplate->Instantiate(&container->GetGameObject())
                                              : engine::GameObject::Create("ingredient", &container->GetGameObject());
    auto* view = object.GetComponent<ItemCountView>();
    view = view != nullptr ? view : &object.AddComponent<ItemCountView>();
    // A new view starts at count 0 and fully transparent; the fade below reveals it, and ShowCount
    // sets the real count later.
    view->SetItemCount(ItemCount(itemCount.ItemId, 0));
    Utils::SetAlpha(object, 0);
    _ingredients.push_back(view);
    _ingredientIds.push_back(itemCount.ItemId);
    auto alpha = std::make_shared<float>(0.0f);
    engine::GameObject* faded = &object;
    _fades.push_back(engine::Tween::To([alpha] { return *alpha; },
        [alpha, faded](float value) {
            *alpha = value;
            Utils::SetAlpha(*faded, value);
        },
        1.0f, TWEEN_TIME)
                         .SetLink(object.LifeToken()));
    return *view;
}

void PartySubmarineGameIngredientsPanel::ShowCount(ItemCountView& view, const ItemCount& itemCount)
{
    view.SetItemCount(itemCount);
    engine::Transform& transform = view.GetTransform();
    const auto scaleTo = [&transform, &view](float scale) {
        return engine::Tween::To([&transform] { return transform.LocalScale().x; },
            [&transform](float value) { transform.SetLocalScale({value, value, 1}); }, scale, COUNT_PULSE_TIME)
            .SetLink(view.LifeToken());
    };
    _pulse.Kill();
    // Back to normal size first, so that a count arriving in the middle of this view's pulse does
    // not start from an enlarged scale.
    transform.SetLocalScale({1, 1, 1});
    _pulse = engine::Sequence();
    _pulse.Append(scaleTo(COUNT_PULSE)).Append(scaleTo(1.0f));
}

void PartySubmarineGameIngredientsPanel::OnDestroy()
{
    _scrollTween.Kill();
    _wideTween.Kill();
    _pulse.Kill();
    for (engine::Tween& fade : _fades) {
        fade.Kill();
    }
}
