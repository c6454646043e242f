/*
 * Opens the training help window, finds its parts by name in the layout and fills them with
 * localized texts and pictures. OnAwake binds first and fills second, because Init works on the
 * handles and lists that BindLayout collects. The number of vouchers, pictures and texts comes
 * from the layout, so the loops follow the list sizes. Init ends by starting the bubble's slide,
 * which OnDestroy stops if it is still running.
 */
#include "UI/Screens/TrainingBase/TrainingBaseTipWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace {

// The colours of the tips' pictures while they have no art.
constexpr const char* HELP_PERS_KIND = "helper";
constexpr const char* TIP_KIND = "training_tip";
// Short names of the steps the pictures stand over (the sport, the price, the speed-up);
// a picture beyond them is named by its step's text.
constexpr std::array<const char*, 3> TIP_PICTURE_NAMES{"animal_tutor_pname", "tr_b_tr_btn", "speed_up_raw"};

// Index 2 still takes the last short name, while index 3 falls back to the text "tr_b_tt_5". The
// offset is 2 because keys count from 1 and the pictures start at the second step.
std::string TipPictureName(std::size_t index)
{
    return index < TIP_PICTURE_NAMES.size() ? Utils::Localize(TIP_PICTURE_NAMES[index])
                                            : Utils::Localize("tr_b_tt_" + std::to_string(index + 2));
}

} // namespace

// Gives null when there is no windows controller, so callers must test the result.
TrainingBaseTipWindow* TrainingBaseTipWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<TrainingBaseTipWindow>(false, nullptr, false) : nullptr;
}

void TrainingBaseTipWindow::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
    Init();
}

void TrainingBaseTipWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    titleField = WindowLayout::TextAt(root, "titleField");
    persAvatarImage = WindowLayout::ImageAt(root, "persAvatarImage");
    // As many of each as the layout holds, numbered from 0.
    for (int i = 0; engine::GameObject* node = WindowLayout::Node(root, "voucherImage" + std::to_string(i)); ++i) {
        voucherImages.push_back(WindowLayout::ImageAt(*node->Parent(), node->Name()));
    }
    for (int i = 0; engine::GameObject* node = WindowLayout::Node(root, "tutorImage" + std::to_string(i)); ++i) {
        tutorImages.push_back(WindowLayout::ImageAt(*node->Parent(), node->Name()));
    }
    for (int i = 0; engine::GameObject* node = WindowLayout::Node(root, "tutorTextField" + std::to_string(i)); ++i) {
        tutorTextFields.push_back(WindowLayout::TextAt(*node->Parent(), node->Name()));
    }
    if (ButtonText* ok = WindowLayout::ButtonAt(root, "buttonOkClose")) {
        buttonOkClose = ok;
    }
    if (engine::GameObject* bubble = WindowLayout::Node(root, "bubbleRectTransform")) {
        bubbleRectTransform = &engine::RectTransform::Ensure(*bubble);
    }
}

void TrainingBaseTipWindow::Init()
{
    WindowLayout::SetText(titleField, Utils::Localize("tr_b_tt_title"));
    if (ButtonText* ok = buttonOkClose.Get()) {
        ok->SetText(Utils::Localize("ok"));
        // The handler captures this, which is why OnDestroy clears the button.
        ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
    if (persAvatarImage) {
        IconPlacer::LoadOrStandIn(persAvatarImage.Get(), std::string(HelpPath) + "pers",
            IconStandIn::PortraitOf(HELP_PERS_KIND, Utils::Localize("character"), "pers"))
            .Done();
    }
    for (std::size_t i = 0; i < voucherImages.size(); ++i) {
        if (voucherImages[i]) {
            // The vouchers pay for training.
            const std::string voucher = "voucher_" + std::to_string(i + 1);
            IconPlacer::LoadOrStandIn(voucherImages[i].Get(), std::string(HelpPath) + voucher,
                IconStandIn::IllustrationOf(TIP_KIND))
                .Done();
        }
    }
    for (std::size_t i = 0; i < tutorImages.size(); ++i) {
        if (tutorImages[i]) {
            // Each picture stands over the step after the first, which the bubble tells.
            const std::string picture = "tutor_" + std::to_string(i + 1);
            IconPlacer::LoadOrStandIn(tutorImages[i].Get(), std::string(HelpPath) + picture,
                IconStandIn::SpriteOf(TIP_KIND, TipPictureName(i), picture))
                .Done();
        }
    }
    for (std::size_t i = 0; i < tutorTextFields.size(); ++i) {
        // Field 0 shows "tr_b_tt_1". Picture 0 therefore belongs to field 1, the step that
        // TipPictureName counts from.
        WindowLayout::SetText(tutorTextFields[i], Utils::Localize("tr_b_tt_" + std::to_string(i + 1)));
    }
    SlideBubble();
}

// Moves the bubble in from bubbleStartOffset while it fades in. With the default offset, a bubble
// placed at x 100 starts at -200 and ends at 100.
void TrainingBaseTipWindow::SlideBubble()
{
    engine::RectTransform* bubble = bubbleRectTransform.Get();
    if (bubble == nullptr) {
        return;
    }
    engine::GameObject& node = bubble->GetGameObject();
    engine::CanvasGroup* group = node.GetComponent<engine::CanvasGroup>();
    // The fade needs a CanvasGroup, so one is added if the layout's node has none.
    group = group != nullptr ? group : &node.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    // The bubble takes no input while it moves; the end of the sequence turns this on again.
    group->SetInteractable(false);
    engine::Transform& moved = node.GetTransform();
    const engine::Vector3 offset{bubbleStartOffset.x, bubbleStartOffset.y, 0.0f};
    const engine::Handle<engine::CanvasGroup> faded(group);
    // An earlier slide must stop first, or both would move the same node. The link to the node's
    // life token ends the new one if the node goes.
    _bubble.Kill();
    _bubble = engine::Sequence::Create()
                  .SetLink(node.LifeToken())
                  .Join(TweenUtils::MoveFrom(moved, moved.LocalPosition() + offset, BUBBLE_TIME, TweenUtils::DefaultEase))
                  .Join(TweenUtils::FadeTo(*group, 1, BUBBLE_TIME, TweenUtils::DefaultEase))
                  .OnComplete([faded] {
                      if (engine::CanvasGroup* shown = faded.Get()) {
                          shown->SetInteractable(true);
                      }
                  });
}

void TrainingBaseTipWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void TrainingBaseTipWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}

// The slide and the click are released before the base class does its own cleanup.
void TrainingBaseTipWindow::OnDestroy()
{
    _bubble.Kill();
    if (ButtonText* ok = buttonOkClose.Get()) {
        ok->onClick().Clear();
    }
    AbstractWindow::OnDestroy();
}
