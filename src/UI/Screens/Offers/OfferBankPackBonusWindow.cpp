/*
 * Shows a bank pack bonus and claims its reward when the window closes. OnAwake collects the views
 * from the layout, and Init stores the offer, fills those views and picks the button's action from
 * CanGetReward. Either action goes through Close, so the claim lives in one place, BeforeClose,
 * which asks the offer again instead of relying on what Init saw. Pictures and the claim run as
 * promises whose failures are swallowed, so none of them stops the window.
 */
#include "UI/Screens/Offers/OfferBankPackBonusWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/ItemWheel.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/MathUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferBankPackBonus.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr float BONUS_HINT_OFFSET_X = 0.7f;
constexpr float BONUS_HINT_OFFSET_Y = 0.5f;
constexpr float WHEEL_SPACING = 20.0f;
constexpr std::string_view PERS_STAND_IN_KIND = "barman";

// Both a missing image view and a failed load are tolerated: the rest of the window is filled
// regardless.
void LoadBonusPicture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

} // namespace

OfferBankPackBonusWindow* OfferBankPackBonusWindow::Of(std::shared_ptr<UserOfferBankPackBonus> offer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer)) : nullptr;
}

OfferBankPackBonusWindow* OfferBankPackBonusWindow::Of(
    WindowsController& windows, std::shared_ptr<UserOfferBankPackBonus> offer)
{
    // The setup lambda holds the local offer by reference and moves it out, so it has to run
    // before this call returns, and only once.
    return windows.ScreenChange<OfferBankPackBonusWindow>(
        false, [&offer](OfferBankPackBonusWindow& window) { window.Init(std::move(offer)); });
}

void OfferBankPackBonusWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _title = TrainLayout::Text(root, "_title");
    _desc = TrainLayout::Text(root, "_desc");
    _background = TrainLayout::Image(root, "_background");
    _pers = TrainLayout::Image(root, "_pers");
    for (engine::GameObject* wheel : TrainLayout::Children(root, "_itemGroups")) {
        _itemGroups.emplace_back(&ItemWheel::On(*wheel));
    }
    // A reward shorter than the wheels keeps its wheels in the middle.
    if (engine::GameObject* groups = TrainLayout::Node(root, "_itemGroups")) {
        engine::HorizontalLayoutGroup::AddCentredRow(*groups, WHEEL_SPACING);
    }
    _bankButton = TrainLayout::TextButton(root, "_bankButton");
}

void OfferBankPackBonusWindow::Init(std::shared_ptr<UserOfferBankPackBonus> offer)
{
    _offerBPB = std::move(offer);
    // With no offer the button gets no handler and the window stays unfilled. SetItems reads the
    // offer unchecked, so it must stay behind this test.
    if (_offerBPB == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferWindows is null");
        return;
    }
    LoadBonusPicture(_background.Get(), _offerBPB->GetFilePath(BACK_PATH));
    // Without its art the barman still stands beside the gifts.
    IconPlacer::LoadOrStandIn(_pers.Get(), _offerBPB->GetFilePath(PERS_PATH),
        IconStandIn::PortraitOf(PERS_STAND_IN_KIND, Game::Localize("stand_in_barman"), PERS_STAND_IN_KIND))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    OfferViews::SetText(_title.Get(), _offerBPB->Title());
    OfferViews::SetText(_desc.Get(), _offerBPB->Desc());
    SetItems();
    ButtonText* button = _bankButton.Get();
    if (button == nullptr) {
        return;
    }
    // Decided once per Init: the label and the action do not change if the offer becomes claimable
    // while the window is open.
    const bool earned = _offerBPB->CanGetReward();
    button->SetText(Game::Localize(earned ? "label_get_reward" : "toBank"));
    // Old handlers go first, so a repeated Init cannot leave both the closing and the bank action
    // on one button.
    button->onClick().Clear();
    if (earned) {
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    } else {
        button->onClick().Subscribe([this](engine::Unit) { OnButtonClickToBank(); });
    }
}

void OfferBankPackBonusWindow::SetItems()
{
    const std::vector<ItemCount>& reward = _offerBPB->Reward;
    // The loop runs over the wheels, not the reward. With three wheels and two items the third
    // wheel is hidden; with four items the fourth is not shown.
    for (std::size_t index = 0; index < _itemGroups.size(); ++index) {
        ItemWheel* wheel = _itemGroups[index].Get();
        if (wheel == nullptr) {
            continue;
        }
        wheel->GetGameObject().SetActive(index < reward.size());
        if (index >= reward.size()) {
            continue;
        }
        // Works on a copy, so the icon path set below does not alter the offer's own Reward. No
        // special icon gives an empty path.
        ItemCount shown = reward[index];
        const std::shared_ptr<Item> item = shown.GetItem();
        shown.ReplaceIconPath = _offerBPB->GetItemIcon(item.get()).value_or(std::string());
        wheel->SetItemCount(shown);
        ItemCountView* view = wheel->Item.Get();
        if (view != nullptr && view->icon && item != nullptr) {
            OfferItemHints::HeaderText(view->icon->GetGameObject(), item, BONUS_HINT_OFFSET_X, BONUS_HINT_OFFSET_Y,
                HINT_APPEAR_DELAY_CONST);
        }
        if (SpineAnimationController* animation = wheel->WheelAnimation.Get()) {
            animation->UpdateTimeFromPercent(MathUtils::RandomBetween(0, 1));
        }
    }
}

void OfferBankPackBonusWindow::OnButtonClickToBank()
{
    // The bank is opened by a static call, so nothing here needs the window once it has closed.
    Close();
    BankScreen::Of(BankScreen::BankType::Crystal);
}

UserOffer* OfferBankPackBonusWindow::Offer() const { return _offerBPB.get(); }

void OfferBankPackBonusWindow::BeforeClose()
{
    AbstractWindow::BeforeClose();
    // Checked at closing time, so a reward that became available while the window was open is
    // claimed even though the button still led to the bank. The callbacks capture nothing and may
    // finish after the window is gone.
    if (_offerBPB != nullptr && _offerBPB->CanGetReward()) {
        _offerBPB->GetReward().Done([] {}, [](const std::exception_ptr&) {});
    }
}
