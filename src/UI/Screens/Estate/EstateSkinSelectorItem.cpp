/*
 * Shows one level in the skin strip and passes taps on it back to the strip. Awake finds the child
 * nodes, and Init then binds the callbacks, starts loading the picture and sets the badge and
 * lock. The entry decides nothing about choosing: it keeps the lock and badge flags, and the
 * strip's callbacks judge what a tap means.
 */
#include "UI/Screens/Estate/EstateSkinSelectorItem.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <exception>
#include <optional>
#include <utility>

void EstateSkinSelectorItem::Awake()
{
    engine::GameObject& root = GetGameObject();
    Icon = WindowLayout::ImageAt(root, "Icon");
    Glow = WindowLayout::Node(root, "Glow");
    NewAlert = WindowLayout::Node(root, "NewAlert");
    Lock = WindowLayout::Node(root, "Lock");
    NewText = WindowLayout::TextAt(root, "NewText");
    Button = WindowLayout::BasicButtonAt(root, "Button");
}

// Call it once per entry, after Awake: the tap handler is added without clearing earlier ones, so
// a second call would make a tap act twice.
void EstateSkinSelectorItem::Init(
    std::shared_ptr<EntityEstateLevel> level, bool isNew, bool isLock, Action clickAction, Action doubleClick)
{
    Level = std::move(level);
    const engine::Handle<EstateSkinSelectorItem> self(this);
    if (BasicButton* button = Button.Get()) {
        if (doubleClick && button->Button() != nullptr) {
            Utils::SetOnDoubleClick(*button->Button(), [self, doubleClick] {
                if (EstateSkinSelectorItem* entry = self.Get()) {
                    doubleClick(*entry);
                }
            }, std::nullopt, false, false);
        }
        // The sound comes before the callback, so it plays even for a tap that the strip then
        // ignores, such as one on a locked entry.
        button->onClick().Subscribe([self, clickAction](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundEstateSkinChange();
            }
            EstateSkinSelectorItem* entry = self.Get();
            if (entry != nullptr && clickAction) {
                clickAction(*entry);
            }
        });
    }
    SetSelect(false);
    if (engine::Image* icon = Icon.Get(); icon != nullptr && Level != nullptr) {
        // The picture may arrive after the entry is destroyed, hence the handle.
        engine::Handle<engine::Image> held(icon);
        IconPlacer::LoadOrStandIn(icon, Level->ImagePath(), IconStandIn::SpriteOf(STAND_IN_KIND, Level->Name(), Level->ImagePath()))
            .Done(
                [held](const std::optional<engine::Sprite>&) {
                    if (engine::Image* loaded = held.Get()) {
                        loaded->SetPreserveAspect(true);
                    }
                },
                [](const std::exception_ptr&) {});
    }
    SetNewAlert(isNew);
    SetLock(isLock);
}

void EstateSkinSelectorItem::SetSelect(bool selected)
{
    // Must come before the badge is cleared. An entry with a badge that gets chosen shows its glow
    // now, and loses it at the next SetSelect, when the flag is false.
    WindowLayout::SetActive(Glow.Get(), _isNewAlert);
    if (selected) {
        SetNewAlert(false);
    }
}

void EstateSkinSelectorItem::SetNewAlert(bool show)
{
    _isNewAlert = show;
    WindowLayout::SetActive(NewAlert.Get(), show);
    if (show) {
        WindowLayout::SetText(NewText, Utils::Localize(NEW_KEY));
    }
}

void EstateSkinSelectorItem::SetLock(bool show)
{
    // IsLocked answers from this flag, which the strip checks before it accepts a tap.
    _isLocked = show;
    WindowLayout::SetActive(Lock.Get(), show);
}
