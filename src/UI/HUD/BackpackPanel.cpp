/*
 * Opens and closes a sliding strip and fills its scroll list from the user's items for the current
 * map. Show activates the object, starts the slide, fills the list and arms a watch for outside
 * presses, which leads back to Hide after a short delay. Slides are relative to where the strip
 * stands, so Show and Hide both turn away calls made while one is running. Other code can follow
 * the open state through the static IsVisible.
 */
#include "UI/HUD/BackpackPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Static/Items/ItemCount.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/HUD.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Waits.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void BackpackPanel::Init()
{
    GetGameObject().SetActive(false);
    RefreshLocale();
    // The old subscription goes first, so a repeated Init still refreshes the label once per
    // locale change.
    _localeSub.Dispose();
    _localeSub = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { RefreshLocale(); });
}

void BackpackPanel::RefreshLocale()
{
    if (textBackpack) {
        textBackpack->SetText(Game::Localize("backpack"));
    }
}

void BackpackPanel::Show()
{
    // An armed press watch means the strip is already open, and a second Slide would add another
    // 350 to its height.
    if (!HideObservable.IsDisposed() || ShowTween.IsActive()) {
        return;
    }
    GetGameObject().SetActive(true);
    IsVisible.SetValue(true);
    PlaySound(OPEN_SOUND);
    Slide(SLIDE_DISTANCE, nullptr);
    if (Game::HUD) {
        Game::HUD->SetButtonsVisibility(false);
    }
    FillScroll();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
    WatchOutsidePress();
}

void BackpackPanel::Hide()
{
    // A hide that comes after the strip has closed must not push it further down.
    if (ShowTween.IsActive() || !IsVisible.Value()) {
        return;
    }
    PlaySound(CLOSE_SOUND);
    HideObservable.Dispose();
    // The object stays active until the slide ends, otherwise the closing move would not be seen.
    Slide(-SLIDE_DISTANCE, [this] {
        GetGameObject().SetActive(false);
        IsVisible.SetValue(false);
    });
    if (Game::HUD) {
        Game::HUD->SetButtonsVisibility(true);
    }
}

void BackpackPanel::Slide(float distance, std::function<void()> onEnd)
{
    engine::Transform& transform = GetGameObject().GetTransform();
    engine::Vector3 end = transform.LocalPosition();
    // The target is fixed once, at the start: from y = -350 an opening ends at 0, and the closing
    // takes it back to -350.
    end.y += distance;
    const engine::Handle<engine::GameObject> self(&GetGameObject());
    ShowTween = engine::Tween::To([self] { return self ? self->GetTransform().LocalPosition() : engine::Vector3(); },
        [self](engine::Vector3 position) {
            if (self) {
                self->GetTransform().SetLocalPosition(position);
            }
        },
        end, SLIDE_DURATION)
                    .SetLink(LifeToken())
                    .OnComplete([this, onEnd = std::move(onEnd)] {
                        // Cleared before onEnd runs, so a listener of IsVisible that calls Show
                        // from there is not refused because of this finished slide.
                        ShowTween = {};
                        if (onEnd) {
                            onEnd();
                        }
                    });
}

int BackpackPanel::Capacity() const
{
    const ScrollViewAdvanced* scroll = ItemsScroll.Get();
    if (scroll == nullptr || cellWidth <= 0) {
        return 0;
    }
    const float width = engine::RectTransform::Ensure(scroll->GetGameObject()).Size().x;
    // Whole cells only: a width of 870 gives (870 - 50) / 100 = 8.2, so 8. A strip narrower than
    // the margin would go negative and is held at 0.
    return std::max(0, static_cast<int>(std::floor((width - SCROLL_MARGIN) / cellWidth)));
}

std::vector<std::shared_ptr<void>> BackpackPanel::ListItems(int capacity) const
{
    std::vector<std::shared_ptr<void>> list;
    const MapBase* map = Game::Map();
    if (map != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        const std::vector<ItemCount> carried = Game::User->Items->GetAllAvailableUserItemsByType(
            std::vector<std::string>{BACKPACK_TYPE, BUYABLE_BACKPACK_TYPE}, map->Id());
        for (const ItemCount& item : carried) {
            if (item.Count > 0) {
                // The entries lose their type here, so whoever reads one must cast it back to
                // ItemCount and expect null for an empty cell.
                list.push_back(std::make_shared<ItemCount>(item));
            }
        }
    }
    // Pads but never cuts: with a capacity of 8, 3 items get 5 empty entries, while 10 items stay
    // 10.
    while (static_cast<int>(list.size()) < capacity) {
        list.push_back(nullptr);
    }
    return list;
}

void BackpackPanel::FillScroll()
{
    if (!ItemsScroll) {
        return;
    }
    const int capacity = Capacity();
    const std::vector<std::shared_ptr<void>> list = ListItems(capacity);
    ItemsScroll->Init(&list);
    const auto size = static_cast<int>(list.size());
    if (engine::ScrollRect* scroll = ItemsScroll->ScrollRect()) {
        // Padding brings the list up to capacity at least, so a larger size means real items
        // overflow: 10 entries in 8 cells scroll, 3 padded to 8 do not.
        scroll->SetHorizontal(size > capacity);
    }
    // A full strip that does not scroll stands in the middle.
    if (size == capacity && ItemsScroll->scrollContent) {
        engine::RectTransform& content = *ItemsScroll->scrollContent;
        content.SetPivot({0.5f, content.Pivot().y});
        content.SetAnchoredPosition({0, content.AnchoredPosition().y});
    }
}

void BackpackPanel::WatchOutsidePress()
{
    if (!outHideContent) {
        return;
    }
    const engine::Handle<BackpackPanel> self(this);
    HideObservable = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        outHideContent.Get(), engine::Camera::Main(), [self] {
            // The wait runs on unscaled time, so a stopped game clock does not hold the strip
            // open. The panel may be destroyed meanwhile, hence the handle instead of a bare this.
            engine::Waits::UnscaledSeconds(HIDE_DELAY).Then([self] {
                if (self) {
                    self->Hide();
                }
            });
        });
}

void BackpackPanel::PlaySound(const char* sound)
{
    if (SoundManager* manager = Game::Sound.Get()) {
        manager->PlaySound(sound);
    }
}

void BackpackPanel::OnDestroy()
{
    _localeSub.Dispose();
    HideObservable.Dispose();
    // A strip that goes with its HUD while open leaves no one to say it closed.
    if (GetGameObject().ActiveSelf()) {
        // IsVisible is static and outlives this panel, so a value left at true would carry over to
        // the next one.
        IsVisible.SetValue(false);
    }
}
