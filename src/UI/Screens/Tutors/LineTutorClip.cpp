/*
 * Drives one corner panel: finds its parts by name, fills in the line and the head picture, and
 * times the tap prompt. Bind has to come first, because the setters work on the handles it fills
 * and do nothing while these are empty. StartScaleAnimation puts up the blocker with the prompt
 * hidden, and a delayed callback swaps the two after PROMPT_DELAY. The pulse is kept in a member,
 * so that a restart or the end of the panel can stop it.
 */
#include "UI/Screens/Tutors/LineTutorClip.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <utility>

namespace {

// The layout's panel names must match these exactly, case included: "topLeft" finds no corner.
constexpr std::array<std::pair<std::string_view, LineTutorClip::TutorAlign>, 4> LINE_CLIP_CORNERS{{
    {"TopLeft", LineTutorClip::TutorAlign::TopLeft},
    {"TopRight", LineTutorClip::TutorAlign::TopRight},
    {"BottomRight", LineTutorClip::TutorAlign::BottomRight},
    {"BottomLeft", LineTutorClip::TutorAlign::BottomLeft},
}};

// Without its art a head names who speaks, from the text under the head's own
// name ("head_party_host"); a head with no such text shows "?".
engine::Sprite HeadStandIn(const std::string& path)
{
    constexpr std::string_view HEAD_STAND_IN_KIND = "tutor_head";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept:
    // "img/heads/head_party_host" and "head_party_host" both give "head_party_host".
    const std::string head = path.substr(path.rfind('/') + 1);
    const std::string speaker = Utils::HasLocalize(head) ? Utils::Localize(head) : std::string();
    return IconStandIn::PortraitOf(HEAD_STAND_IN_KIND, speaker, "?");
}

// Accepts null, so a handle's Get() can be passed without testing it first.
void SetLineClipActive(engine::Component* component, bool active)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(active);
    }
}

} // namespace

std::optional<LineTutorClip::TutorAlign> LineTutorClip::AlignNamed(std::string_view name)
{
    for (const auto& [cornerName, align] : LINE_CLIP_CORNERS) {
        if (cornerName == name) {
            return align;
        }
    }
    return std::nullopt;
}

void LineTutorClip::Bind(TutorAlign align)
{
    Align = align;
    engine::GameObject& root = GetGameObject();
    Text = Utils::GetChildComponentByName<engine::Text>(root, "Text");
    Image = Utils::GetChildComponentByName<engine::Image>(root, "Image");
    TapToContinue = Utils::GetChildComponentByName<engine::Text>(root, "TapToContinue");
    if (auto* blocker = Utils::GetChildComponentByName<engine::RectTransform>(root, "CloseBlocker")) {
        CloseBlocker = &blocker->GetGameObject();
        // Only StartScaleAnimation brings the blocker up, so a line shown without a prompt does
        // not raise it.
        CloseBlocker->SetActive(false);
    }
    if (TapToContinue) {
        TapToContinue->SetText(Game::Localize("tutor_tap_to_continue"));
        SetLineClipActive(TapToContinue.Get(), false);
    }
}

void LineTutorClip::SetText(const std::string& text)
{
    if (Text) {
        Text->SetText(text);
    }
}

void LineTutorClip::SetImage(const std::string& path)
{
    if (Image) {
        IconPlacer::LoadOrStandIn(Image.Get(), path, HeadStandIn(path)).Done();
    }
}

void LineTutorClip::StartScaleAnimation()
{
    if (CloseBlocker) {
        CloseBlocker->SetActive(true);
    }
    SetLineClipActive(TapToContinue.Get(), false);
    // A panel may serve several lines in a row; the old pulse is killed first so that two
    // sequences do not scale the same prompt.
    _textTween.Kill();
    if (TapToContinue) {
        _textTween = Utils::StartScaleAnimation(TapToContinue->GetGameObject().GetTransform());
    }
    // The wait can outlast the panel, so the callback holds a handle instead of `this` and does
    // nothing once the panel is gone.
    engine::Handle<LineTutorClip> self(this);
    engine::Waits::Seconds(PROMPT_DELAY).Done([self] {
        LineTutorClip* clip = self.Get();
        if (clip == nullptr) {
            return;
        }
        if (clip->CloseBlocker) {
            clip->CloseBlocker->SetActive(false);
        }
        SetLineClipActive(clip->TapToContinue.Get(), true);
    });
}

void LineTutorClip::OnDestroy() { _textTween.Kill(); }
