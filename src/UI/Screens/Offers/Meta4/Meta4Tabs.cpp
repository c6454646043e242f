/*
 * Switches the window between its two tabs by swapping two looks and toggling the screens and
 * progress rows. The looks are not set in code: Init reads them from the tabs as they are laid
 * out, the camp tab giving the chosen look and the reward tab the other. Init draws nothing
 * itself; the first ActivateTab does, and later ones come from presses on the tabs.
 */
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"

#include "Game.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr float META4_HAND_TURN = 180.0f;

} // namespace

void Meta4Tabs::Init(bool isCampTab)
{
    // Stored the wrong way round on purpose, so that the first ActivateTab with the same value is
    // not dropped as a repeat. After Init(true) the field is false: ActivateTab(true) draws, while
    // ActivateTab(false) would return at once. Until that first call IsCampTab gives the opposite
    // of the value passed in.
    _isCampTab = !isCampTab;
    WindowLayout::SetText(campText, Game::Localize("meta4_camp"));
    WindowLayout::SetText(rewardText, Game::Localize("meta4_reward"));
    _lock = false;
    // The tabs must still have their layout look here, camp as chosen and reward as not, since
    // whatever they show now becomes the two styles.
    SaveStyles();
    KeepTextLook(campButton, campText);
    KeepTextLook(rewardButton, rewardText);
    _clicks.Clear();
    if (campButton != nullptr) {
        _clicks.Add(campButton->onClick().Subscribe([this](const engine::Unit&) { ActivateTab(true); }));
    }
    if (rewardButton != nullptr) {
        _clicks.Add(rewardButton->onClick().Subscribe([this](const engine::Unit&) { ActivateTab(false); }));
    }
}

void Meta4Tabs::SaveStyles()
{
    if (campTab.Get() != nullptr) {
        _activeStyle.Sprite = campTab->GetSprite();
        _activeStyle.TabColor = campTab->GetColor();
    }
    if (campText.Get() != nullptr) {
        _activeStyle.FontSize = campText->FontSize();
        _activeStyle.Color = campText->GetColor();
    }
    if (rewardTab.Get() != nullptr) {
        _inactiveStyle.Sprite = rewardTab->GetSprite();
        _inactiveStyle.TabColor = rewardTab->GetColor();
    }
    if (rewardText.Get() != nullptr) {
        _inactiveStyle.FontSize = rewardText->FontSize();
        _inactiveStyle.Color = rewardText->GetColor();
    }
}

void Meta4Tabs::ActivateTab(bool isCampTab)
{
    // A press on the open tab changes nothing, and under the lock neither a press nor a direct
    // call does.
    if (isCampTab == _isCampTab || _lock) {
        return;
    }
    _isCampTab = isCampTab;
    DrawTabs(isCampTab);
    ShowContent(isCampTab);
}

void Meta4Tabs::DrawTabs(bool isCampTab)
{
    Apply(campTab, campText, campButton, isCampTab ? _activeStyle : _inactiveStyle);
    Apply(rewardTab, rewardText, rewardButton, isCampTab ? _inactiveStyle : _activeStyle);
}

void Meta4Tabs::Apply(const engine::Handle<engine::Image>& tab, const engine::Handle<engine::Text>& text, BasicButton* button,
    const Style& style)
{
    if (tab.Get() != nullptr) {
        tab->SetSprite(style.Sprite);
        tab->SetColor(style.TabColor);
    }
    if (text.Get() != nullptr) {
        text->SetFontSize(style.FontSize);
        text->SetColor(style.Color);
    }
    // The press tint returns to the colours it recorded: it records the new look.
    if (button != nullptr) {
        button->RefreshGraphicSettings();
    }
}

void Meta4Tabs::KeepTextLook(BasicButton* button, const engine::Handle<engine::Text>& text)
{
    if (button != nullptr && text.Get() != nullptr) {
        // The text is taken out of the button's tinted graphics before the refresh, so that the
        // refresh works with the new list.
        button->AddToExcludeGraphic(text.Get());
        button->RefreshGraphicSettings();
    }
}

void Meta4Tabs::ShowContent(bool isCampTab)
{
    WindowLayout::SetActive(campScreen, isCampTab);
    WindowLayout::SetActive(campProgress, isCampTab);
    WindowLayout::SetActive(rewardScreen, !isCampTab);
    WindowLayout::SetActive(rewardProgress, !isCampTab);
    // The hand points at the reward tab, so it has done its work once that tab opens. Going back
    // to the camp does not bring it back; that takes another CreateTutorHand.
    if (!isCampTab) {
        if (TutorHand* hand = _tutorHand.Get()) {
            hand->Close();
        }
        _tutorHand = {};
    }
}

void Meta4Tabs::CreateTutorHand()
{
    if (tutorHandPosition == nullptr) {
        return;
    }
    const engine::Handle<Meta4Tabs> self(this);
    TutorHand::CreateHandUI(tutorHandPosition, 0.0f)
        .Done(
            [self](const engine::Handle<TutorHand>& hand) {
                // The window may have closed before the hand was ready.
                if (self.Get() == nullptr || hand.Get() == nullptr) {
                    return;
                }
                hand->GetGameObject().GetTransform().SetLocalRotation(META4_HAND_TURN);
                self->_tutorHand = hand;
            },
            [](const std::exception_ptr&) {});
}

void Meta4Tabs::OnDestroy() { _clicks.Dispose(); }
