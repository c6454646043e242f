/*
 * Turns the phases of a HoldPress into tint, copy and reset. Start wires them once: down tints,
 * held copies, release restores the alpha and cancels the press. Disabling the component takes the
 * same path as a release.
 */
#include "UI/Screens/Chat/MessageComponentCopyToClipboard.h"

#include "Platform/Clipboard.h"
#include "UI/ControlElements/HoldPress.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void MessageComponentCopyToClipboard::Start()
{
    HoldPress* press = GetComponent<HoldPress>();
    if (press == nullptr) {
        press = &GetGameObject().AddComponent<HoldPress>();
    }
    // Set on a HoldPress that was already there too, so its own delay is replaced.
    press->Delay = DELAY;
    _longClickTween = press;
    _press.Add(press->OnDown.Subscribe([this] { SetAlpha(TINTED_ALPHA); }));
    _press.Add(press->OnHeld.Subscribe([this] { CopyText(); }));
    _press.Add(press->OnRelease.Subscribe([this] { StopTween(); }));
}

void MessageComponentCopyToClipboard::CopyText()
{
    const engine::Text* label = textMesh.Get();
    // Without a text the clipboard receives an empty string, and the notice still appears.
    Clipboard::SetText(label != nullptr ? label->GetText() : std::string());
    Utils::ShowFloatingText(GetTransform(), Utils::Localize("copied_to_clipboard"));
    SetAlpha(NORMAL_ALPHA);
}

void MessageComponentCopyToClipboard::StopTween()
{
    SetAlpha(NORMAL_ALPHA);
    // The handle is empty until Start has run.
    if (HoldPress* press = _longClickTween.Get()) {
        press->Cancel();
    }
}

void MessageComponentCopyToClipboard::SetAlpha(float alpha)
{
    if (engine::CanvasGroup* tint = tintCanvas.Get()) {
        tint->SetAlpha(alpha);
    }
}
