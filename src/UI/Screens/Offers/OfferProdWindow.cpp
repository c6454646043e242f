/*
 * Runs the window of a production offer from opening to claim. OnAwake() finds the nodes, Init()
 * fills them from the offer and starts a one-second timer, and OnScaleComplete() starts the two
 * animations, which need the start positions Init() has set. The bar begins at the progress last
 * seen and runs up to the current one, while the side panel waits hidden until it slides out. The
 * timer refreshes the time left and closes the window on expiry. Close() claims a reward that is
 * ready, so leaving the window does not lose it.
 */
#include "UI/Screens/Offers/OfferProdWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/OfferProdHelpWindow.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferProd.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float REWARD_SPACING = 10;
constexpr int PROD_ENTITY_STATE = 1;
constexpr float PROD_ENTITY_BORDER = 5;

// Changes x alone; reading the position first keeps the panel's y.
void SetPanelX(engine::RectTransform& rect, float x)
{
    engine::Vector2 position = rect.AnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

// The slide starts from wherever the panel stands, since the getter reads its current x. Both
// lambdas hold the handle by value and test it on each call, so a rect that goes away mid-slide is
// left alone.
engine::Tween SlidePanelX(const engine::Handle<engine::RectTransform>& rect, float x, float duration)
{
    return engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().x : 0.0f; },
        [rect](float value) {
            if (rect) {
                SetPanelX(*rect, value);
            }
        },
        x, duration);
}

void PlaceEntityIcon(engine::RectTransform* rect, const Entity* entity)
{
    // Either side may be null: the node can be absent from the layout, and an offer need not have
    // an entity.
    if (rect != nullptr && entity != nullptr) {
        IconPlacer::InstantiateEntityIconInsideRect(*rect, entity, PROD_ENTITY_STATE, PROD_ENTITY_BORDER)
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

// Without its art the offer's picture names the product it asks for.
void LoadLeftPicture(engine::Image* image, const UserOfferProd& offer)
{
    constexpr std::string_view LEFT_STAND_IN_KIND = "offer_prod_left";
    const std::string file = "left_" + std::to_string(offer.Id);
    const std::shared_ptr<Item> product = offer.NeedItemCount.GetItem();
    IconPlacer::LoadOrStandIn(image, offer.GetFilePath(file),
        IconStandIn::PortraitOf(LEFT_STAND_IN_KIND, product != nullptr ? product->Name() : std::string(), file))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

} // namespace

OfferProdWindow* OfferProdWindow::Of(
    std::shared_ptr<UserOfferProd> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // A null result means that no window was opened, so callers have to check it.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferProdWindow* OfferProdWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferProd> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The offer is captured by reference and moved out of this function's parameter, so Init()
    // must run before ScreenChange() returns.
    return windows.ScreenChange<OfferProdWindow>(
        false, [&offer](OfferProdWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

std::string OfferProdWindow::ProgressText(float value, float maximum)
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    auto whole = [](float v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); };
    return whole(value) + "/" + whole(maximum);
}

void OfferProdWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _mainPanel = OfferViews::Rect(root, "_mainPanel");
    _titleText = TrainLayout::Text(root, "_titleText");
    _descText = TrainLayout::Text(root, "_descText");
    _rewardText = TrainLayout::Text(root, "_rewardText");
    _timerText = TrainLayout::Text(root, "_timerText");
    _backImage = TrainLayout::Image(root, "_backImage");
    _leftImage = TrainLayout::Image(root, "_leftImage");
    _itemImage = TrainLayout::Image(root, "_itemImage");
    _rewardRect = OfferViews::Rect(root, "_rewardRect");
    // A slider already on the node is reused and one is added only if there is none, so
    // _progressBar stays empty only when the node is missing or no slider could be got.
    if (engine::GameObject* bar = TrainLayout::Node(root, "_progressBar")) {
        _progressBar = bar->GetComponent<engine::Slider>() != nullptr ? bar->GetComponent<engine::Slider>()
                                                                      : HudContent::AddDisplaySlider(bar);
    }
    _progressBarEnd = OfferViews::Rect(root, "_progressBarEnd");
    _progressBarGlow = OfferViews::Rect(root, "_progressBarGlow");
    _progressText = TrainLayout::Text(root, "_progressText");
    _endButton = TrainLayout::TextButton(root, "_endButton");
    _rewardViewport = OfferViews::Rect(root, "_rewardViewport");
    if (_rewardViewport) {
        OfferViews::Line(_rewardViewport->GetGameObject(), false, REWARD_SPACING);
    }
    // Held just until DrawRewards() has made its cells from it.
    _rewardTemplate = WindowTemplates::Load(REWARD_PREFAB, OfferViews::AttachItemCell);
    _helpButton = TrainLayout::PlainButton(root, "_helpButton");
    _rewardHelpButton = OfferViews::Rect(root, "_rewardHelpButton");
    _timerRect = OfferViews::Rect(root, "_timerRect");
    _rightPanel = OfferViews::Rect(root, "_rightPanel");
    _rightEntity = OfferViews::Rect(root, "_rightEntity");
    _rightCountPanel = OfferViews::Rect(root, "_rightCountPanel");
    _rightCount = TrainLayout::Text(root, "_rightCount");
    _rightDesc = TrainLayout::Text(root, "_rightDesc");
    _rightBuyButton = TrainLayout::TextIconButton(root, "_rightBuyButton");
    _rightHelpButton = OfferViews::Rect(root, "_rightHelpButton");
}

void OfferProdWindow::Init(std::shared_ptr<UserOfferProd> offer)
{
    _offer = std::move(offer);
    // Nothing below can work without an offer, so the window closes itself. Close() runs here with
    // _offer null and has to allow for that.
    if (_offer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(_titleText.Get(), _offer->Title());
    OfferViews::SetText(_descText.Get(), _offer->Desc());
    OfferViews::SetText(_rewardText.Get(), Game::Localize("label_reward"));
    IconPlacer::LoadFromAssets(_backImage.Get(), _offer->GetFilePath("back")).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    LoadLeftPicture(_leftImage.Get(), *_offer);
    if (const std::shared_ptr<Item> item = _offer->NeedItemCount.GetItem()) {
        IconPlacer::LoadItemImage(_itemImage.Get(), *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    PlaceEntityIcon(_rewardRect.Get(), _offer->Entity.get());
    DrawRewards();
    if (_progressBar) {
        _progressBar->SetMaxValue(static_cast<float>(_offer->MaxProgress()));
        // The bar starts at the progress last seen, not the current one, which leaves
        // AnimateProgress() the difference to fill. A negative LastProgress, such as -1, starts
        // the bar at 0.
        _progressBar->SetValueWithoutNotify(static_cast<float>(std::max(_offer->LastProgress, 0)));
    }
    SetProgressText();
    if (_endButton) {
        _endButton->SetText(Game::Localize("to_complete"));
        _endButton->SetButtonEnabled(_offer->CanGetReward());
        _endButton->onClick().Subscribe([this](engine::Unit) { OnCompleteClick(); });
    }
    if (_helpButton) {
        _helpButton->onClick().Subscribe([this](engine::Unit) { OfferProdHelpWindow::Of(_offer).Done([](auto*) {}, [](const std::exception_ptr&) {}); });
    }
    // A reward of items alone has no entity to tell of: its hint button would do nothing.
    OfferViews::SetActive(_rewardHelpButton.Get(), _offer->Entity != nullptr);
    if (_rewardHelpButton && _offer->Entity != nullptr) {
        OfferItemHints::HeaderTextOnClick(*_rewardHelpButton, _offer->Entity->Name(), _offer->Entity->Description());
    }
    if (_offer->NeedRightPanel()) {
        DrawRightPanel();
    } else {
        OfferViews::SetActive(_rightPanel.Get(), false);
    }
    // The old timer goes first, so that a second Init() does not leave two of them running.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Draws the time at once instead of relying on the first tick. It comes last because it can
    // close the window, and it disposes _timer, which must already be assigned by then.
    OnTimer();
}

UserOffer* OfferProdWindow::Offer() const { return _offer.get(); }

void OfferProdWindow::DrawRewards()
{
    // Needs both the viewport and the template. The template is released at the end in either
    // case, so a second call adds no cells.
    if (_rewardViewport && _rewardTemplate) {
        for (const ItemCount& reward : _offer->RewardItems) {
            engine::GameObject& cell = _rewardTemplate->Instantiate(&_rewardViewport->GetGameObject());
            if (auto* view = cell.GetComponent<ItemCountView>()) {
                view->SetItemCount(reward).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
            OfferItemHints::ItemDescriptionAtCell(engine::RectTransform::Ensure(cell), reward.GetItem());
        }
        // The cells were added just now; laying them out here puts them in place without waiting
        // for a later layout pass.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rewardViewport);
    }
    _rewardTemplate.reset();
}

void OfferProdWindow::DrawRightPanel()
{
    if (_rightHelpButton) {
        OfferItemHints::HeaderTextOnClick(*_rightHelpButton, "", _offer->RightHintTitle());
    }
    OfferViews::SetText(_rightDesc.Get(), _offer->RightPanelTitle());
    // An offer without an entity count is treated as 0, which hides the count panel; a count of 3
    // shows it with "x3".
    const int sold = _offer->EntityCount ? _offer->EntityCount->Count : 0;
    OfferViews::SetActive(_rightCountPanel.Get(), sold > 0);
    if (sold > 0) {
        OfferViews::SetText(_rightCount.Get(), "x" + std::to_string(sold));
    }
    if (_offer->EntityCount) {
        PlaceEntityIcon(_rightEntity.Get(), _offer->EntityCount->Entity().get());
    }
    UserBank::MakeBuyButton(_rightBuyButton.Get(), _offer->BankItem.get(), [this] { OnBuy(); });
    if (_rightPanel) {
        // The panel is hidden and parked to the left by its own width plus the gap, ready for
        // AnimateRightPanel(). With a width of 300 and a gap of 10 it waits at x = -310.
        _rightPanel->GetGameObject().SetActive(false);
        SetPanelX(*_rightPanel, -(_rightPanel->Size().x + PANEL_GAP));
    }
}

void OfferProdWindow::OnScaleComplete()
{
    AbstractWindow::OnScaleComplete();
    // The scale-in can finish on a window whose Init() got no offer, and AnimateProgress() uses
    // _offer without a check of its own.
    if (_offer == nullptr) {
        return;
    }
    if (_offer->NeedRightPanel()) {
        AnimateRightPanel();
    }
    AnimateProgress();
}

void OfferProdWindow::AnimateRightPanel()
{
    if (!_rightPanel) {
        return;
    }
    _rightPanel->GetGameObject().SetActive(true);
    // Stops a slide still under way, so that two of them do not write the same x.
    _panelSlide.Kill();
    // The end point is the gap alone: from -310 the panel travels to -10 with a gap of 10.
    _panelSlide = engine::Sequence::Create().Append(SlidePanelX(_rightPanel, -PANEL_GAP, PANEL_SLIDE_DURATION));
    if (_mainPanel) {
        // The main panel moves left by half the side panel's width less half the gap, in step with
        // the slide: a width of 300 and a gap of 10 give -(150 - 5) = -145.
        const float shift = -(_rightPanel->Size().x * 0.5f - PANEL_GAP * 0.5f);
        _panelSlide.Join(SlidePanelX(_mainPanel, shift, PANEL_SLIDE_DURATION));
    }
    _panelSlide.SetLink(LifeToken());
}

void OfferProdWindow::AnimateProgress()
{
    // Called before the bar check, so it happens even without a slider. The fill is unaffected,
    // because Init() has already copied the old LastProgress into the bar.
    _offer->UpdateLastProgress();
    _progressTween.Kill();
    if (!_progressBar) {
        return;
    }
    // The tween's getter and setter work on this copy of the handle, while the update and complete
    // callbacks use `this`. That is why the tween is linked to LifeToken() and also killed in
    // OnDestroy().
    const engine::Handle<engine::Slider> bar = _progressBar;
    const float target = static_cast<float>(_offer->Progress);
    _progressTween = engine::Tween::To([bar] { return bar ? bar->Value() : 0.0f; },
        [bar](float value) {
            if (bar) {
                bar->SetValueWithoutNotify(value);
            }
        },
        target, PROGRESS_DURATION)
                         .OnUpdate([this] { SetProgressText(); })
                         .OnComplete([this, target] {
                             _progressBar->SetValueWithoutNotify(target);
                             SetProgressText();
                             // The exact comparison is made after the target has been written, so
                             // it does not depend on where the last tween step landed. Progress 10
                             // of 10 shows the end mark and hides the glow; 7 of 10 does the
                             // reverse.
                             const bool full = _progressBar->Value() == _progressBar->MaxValue();
                             OfferViews::SetActive(_progressBarEnd.Get(), full);
                             OfferViews::SetActive(_progressBarGlow.Get(), !full);
                         })
                         .SetLink(LifeToken());
}

void OfferProdWindow::SetProgressText()
{
    if (_progressBar) {
        OfferViews::SetText(_progressText.Get(), ProgressText(_progressBar->Value(), _progressBar->MaxValue()));
    }
}

void OfferProdWindow::OnTimer()
{
    if (_offer == nullptr) {
        return;
    }
    OfferViews::SetText(_timerText.Get(), _offer->TimeLeftString());
    // A reward ready to claim is tested first, so running out of time does not close the window
    // then; only the timer's node is hidden. Otherwise less than 1 left closes it, and the timer
    // is disposed beforehand so that it does not tick on.
    if (_offer->CanGetReward()) {
        OfferViews::SetActive(_timerRect.Get(), false);
    } else if (_offer->TimeLeft() < 1 && !WasClose()) {
        _timer.Dispose();
        Close();
    }
}

void OfferProdWindow::OnBuy()
{
    // A click that arrives once the window has closed must not start another purchase.
    if (_offer == nullptr || WasClose()) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    // The purchase is started before Close(), while the window and its offer are still in use.
    _offer->BuyBankItem(_offer->BankItem.get(), nullptr, nullptr);
    Close();
}

void OfferProdWindow::OnCompleteClick()
{
    // The state is asked again at the click, since it may differ from what it was when Init()
    // enabled the button.
    if (_offer != nullptr && _offer->CanGetReward()) {
        _offer->GetReward();
        Close();
    }
}

void OfferProdWindow::Close()
{
    // The claim comes before the base Close(), and WasClose() keeps a repeated call from claiming
    // again. The null check serves Init(), which closes a window that has no offer.
    if (_offer != nullptr && _offer->CanGetReward() && !WasClose()) {
        _offer->GetReward();
    }
    AbstractWindow::Close();
}

void OfferProdWindow::OnShowPlaySound()
{
    AbstractWindow::OnShowPlaySound();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void OfferProdWindow::OnDestroy()
{
    // The tween and the timer both call back into this window, so each is stopped here.
    _progressTween.Kill();
    AbstractWindow::OnDestroy();
    _timer.Dispose();
}
