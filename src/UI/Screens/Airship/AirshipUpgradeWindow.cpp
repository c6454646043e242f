/*
 * Opens a small window that turns the user's airship offer into texts, a price button and an
 * animated load bar. OnAwake() binds the layout's nodes to handles and Init() fills them, so the
 * binding has to come first. The bar's tween drives the slider, whose change event leads back to
 * OnProgressChange() for the caption. OnBuyClick() looks the offer up again and ends in either the
 * upgrade or the bank.
 */
#include "UI/Screens/Airship/AirshipUpgradeWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

AirshipUpgradeWindow* AirshipUpgradeWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

AirshipUpgradeWindow* AirshipUpgradeWindow::Of(WindowsController& windows)
{
    AirshipUpgradeWindow* window = windows.ScreenChange<AirshipUpgradeWindow>(false, [](AirshipUpgradeWindow& made) { made.Init(); }, false);
    if (window == nullptr) {
        GameLogger::warning("[AirshipUpgradeWindow] The window did not open");
    }
    return window;
}

AirshipUpgradeWindow::~AirshipUpgradeWindow()
{
    // The subscription and the tween both work through callbacks, so they are stopped together
    // with the window.
    _barChanged.Dispose();
    _barTween.Kill();
}

void AirshipUpgradeWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    _titleText = WindowLayout::TextAt(root, "_titleText");
    _descText = WindowLayout::TextAt(root, "_descText");
    _currentText = WindowLayout::TextAt(root, "_currentText");
    _nextText = WindowLayout::TextAt(root, "_nextText");
    _barText = WindowLayout::TextAt(root, "_barText");
    _buyButton = WindowLayout::IconButtonAt(root, "_buyButton");
    // A bar node without a slider is given one, and its child named fill, if there is one, becomes
    // the part that grows. With no bar node the handle stays empty and Init() stops before the
    // animation.
    if (engine::GameObject* bar = WindowLayout::Node(root, "_progressBar")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        _progressBar = slider != nullptr ? slider : &bar->AddComponent<engine::Slider>();
        if (engine::GameObject* fill = bar->Find("fill")) {
            _progressBar->SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
    }
    WindowLayout::AddCloser(*this);
}

void AirshipUpgradeWindow::Init()
{
    if (_backImage) {
        AirshipWindow::LoadAirship(_backImage.Get(), std::string(AirshipWindow::IMG_PATH) + BACK_IMAGE);
    }
    _userAirship = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
    WindowLayout::SetText(_titleText, Utils::Localize("airship_upgrade_title"));
    WindowLayout::SetText(_descText, Utils::Localize("airship_upgrade_desc"));
    const UserAirshipOffer* offer = _userAirship != nullptr ? _userAirship->Offer.get() : nullptr;
    // Without an offer the picture, title and description stay, but no numbers are written and the
    // button gets no buy handler.
    if (offer == nullptr) {
        return;
    }
    WindowLayout::SetText(_currentText, std::to_string(offer->AirshipCapacity));
    WindowLayout::SetText(_nextText, std::to_string(offer->AirshipNextCapacity));
    if (ButtonTextIcon* buy = _buyButton.Get()) {
        TextFormatting::CheckAsianStringPrice(*buy, offer->AirshipPriceCapacity, "upgrade_for", true);
        engine::Handle<AirshipUpgradeWindow> self(this);
        buy->SetOnDoubleClick([self] {
            if (AirshipUpgradeWindow* window = self.Get()) {
                window->OnBuyClick();
            }
        });
    }
    engine::Slider* bar = _progressBar.Get();
    if (bar == nullptr) {
        return;
    }
    engine::Handle<AirshipUpgradeWindow> self(this);
    _barChanged.Dispose();
    _barChanged = bar->OnValueChanged().Subscribe([self](float value) {
        if (AirshipUpgradeWindow* window = self.Get()) {
            window->OnProgressChange(value);
        }
    });
    // Zeroing without an event is why the caption gets the direct call below. For a load of 12 out
    // of 20 it starts at 0/20, and the tween raises it to 12/20 in half a second, each step going
    // through SetValue() so that the subscription above can rewrite the text.
    bar->SetValueWithoutNotify(0);
    bar->SetMaxValue(static_cast<float>(offer->AirshipCapacity));
    OnProgressChange(bar->Value());
    engine::Handle<engine::Slider> handle(bar);
    _barTween = engine::Tween::To([handle] { return handle ? handle->Value() : 0.0f; },
        [handle](float value) {
            if (handle) {
                handle->SetValue(value);
            }
        },
        static_cast<float>(offer->LoadingCapacity()), 0.5f);
}

// Ignores the value passed in and reads the slider, so the load and the limit come from the same
// place. Both are rounded, as the tween passes through fractions: 6.7 of 20 reads 7/20.
void AirshipUpgradeWindow::OnProgressChange(float)
{
    if (const engine::Slider* bar = _progressBar.Get()) {
        WindowLayout::SetText(_barText, std::to_string(static_cast<int>(std::nearbyint(bar->Value()))) + "/"
                + std::to_string(static_cast<int>(std::nearbyint(bar->MaxValue()))));
    }
}

void AirshipUpgradeWindow::OnBuyClick()
{
    // The offer is fetched again because it may have changed or gone since Init() drew the price;
    // with no offer or no checks the tap does nothing.
    const UserAirshipOffer* offer = _userAirship != nullptr ? _userAirship->Offer.get() : nullptr;
    if (offer == nullptr || Game::Checks == nullptr) {
        return;
    }
    if (!Game::Checks->EnoughItems(&offer->AirshipPriceCapacity, 1, 0, false, false)) {
        BankScreen::Of(BankScreen::BankType::Crystal, false);
        return;
    }
    _userAirship->IncreaseCapacity();
    Close();
}
