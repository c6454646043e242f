/*
 * Shows a reward as a row of tiles with a take button and, while an advert is on offer, a button
 * that doubles the reward. The static openers filter the items and hand them to Init, which stores
 * the callbacks and returns a promise that RealClose resolves. OnStart plays the decoration and
 * the tile entrance, after which AfterTiles brings up the buttons and keeps polling the offer. The
 * reward is claimed either by Close through GetRewardFunction or by a watched advert; `_querySend`
 * records that one of them has happened and keeps Close from claiming again. The items fly once
 * the claim is settled, from RealClose or from the claim's own continuation.
 */
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemBuff.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// The take button sits 120 units lower while the advert button is on offer, and CheckAdButton
// moves it between the two heights.
constexpr float TAKE_BUTTON_Y_WITH_AD = -165;
constexpr float TAKE_BUTTON_Y = -45;
constexpr float OFFER_POLL_DELAY = 0.5f;
constexpr float OFFER_POLL_PERIOD = 1.0f;

void PlayWindowSound(const std::string& sound)
{
    if (Game::Sound) {
        Game::Sound->PlaySound(sound);
    }
}

// An error with its own message yields that message. A null pointer, an empty message and an
// exception not derived from std::exception all end at the fallback key.
std::string RefusalText(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& refusal) {
        if (*refusal.what() != '\0') {
            return refusal.what();
        }
    } catch (...) {
    }
    return "serverNotAvailable";
}

} // namespace

// --- Button animation

YouGotItemsWindow::ButtonAnim::ButtonAnim(float buttonScaleMax, float buttonAnimtime, float btnAppearTime)
    : _buttonScaleMax(buttonScaleMax), _buttonAnimtime(buttonAnimtime), _btnAppearTime(btnAppearTime)
{
}

// Shows the button, fades its image in and, when `pulse` is set, starts the pulse after the fade
// completes. Earlier tweens are killed first, so a restart never has two of them driving the same
// alpha or scale. A button without an image has no fade to wait for and pulses at once.
void YouGotItemsWindow::ButtonAnim::Start(BasicButton& button, bool pulse)
{
    Kill();
    engine::GameObject& object = button.GetGameObject();
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1);
    }
    object.SetActive(true);
    engine::Handle<engine::GameObject> target(&object);
    auto startPulse = [this, target] {
        if (!target) {
            return;
        }
        engine::Transform& transform = target->GetTransform();
        auto scaleTo = [target](float scale, float duration) {
            return engine::Tween::To([target] { return target ? target->GetTransform().LocalScale() : engine::Vector3{}; },
                [target](engine::Vector3 value) {
                    if (target) {
                        target->GetTransform().SetLocalScale(value);
                    }
                },
                engine::Vector3{scale, scale, 1}, duration);
        };
        // A pulse killed halfway leaves the button at an in-between scale, so the new one starts
        // from 1.
        transform.SetLocalScale({1, 1, 1});
        // One cycle grows and shrinks the button, so it lasts twice `_buttonAnimtime`: with 0.5 a
        // full beat takes 1. The link ends the loop together with the button.
        sequenceTween = engine::Sequence::Create()
                            .Append(scaleTo(_buttonScaleMax, _buttonAnimtime))
                            .Append(scaleTo(1, _buttonAnimtime));
        sequenceTween.SetLoops(-1).SetLink(target->LifeToken());
    };
    auto* image = object.GetComponent<engine::Image>();
    if (image == nullptr) {
        if (pulse) {
            startPulse();
        }
        return;
    }
    image->SetEnabled(true);
    fadeTween = YouGotItemsNewWindowScrollContainer::FadeIn(*image, _btnAppearTime);
    fadeTween.SetLink(object.LifeToken());
    if (pulse) {
        fadeTween.OnComplete(startPulse);
    }
}

void YouGotItemsWindow::ButtonAnim::Kill()
{
    sequenceTween.Kill();
    fadeTween.Kill();
}

// --- Opening

engine::Promise<void> YouGotItemsWindow::Of(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction,
    std::optional<int> advertPoint, bool minimizeTop, bool dropOnClose)
{
    // Without a controller the caller gets a resolved promise, so whatever it chained to the
    // closing still runs.
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[YouGotItemsWindow] No window controller to show the reward");
        return engine::Promise<void>::Resolved();
    }
    return Of(*windows, std::move(itemCounts), type, std::move(getRewardFunction), std::move(showAdFunction),
        std::move(haveAdFunction), advertPoint, minimizeTop, dropOnClose);
}

engine::Promise<void> YouGotItemsWindow::Of(WindowsController& windows, std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction,
    std::optional<int> advertPoint, bool minimizeTop, bool dropOnClose)
{
    // Counts of 3, 0 and -2 leave just the 3. When nothing is left, no window opens and the
    // promise is already resolved.
    std::erase_if(itemCounts, [](const ItemCount& entry) { return entry.Count < 1; });
    if (itemCounts.empty()) {
        return engine::Promise<void>::Resolved();
    }
    std::optional<engine::Promise<void>> closed;
    // The callback moves the arguments out of this frame by reference, so it has to run during
    // ScreenChange and no more than once. `closed` stays empty if it did not run, which the check
    // below treats like a refused window.
    YouGotItemsWindow* window = windows.ScreenChange<YouGotItemsWindow>(false,
        [&](YouGotItemsWindow& opened) {
            closed = opened.Init(std::move(itemCounts), type, std::move(getRewardFunction),
                std::move(showAdFunction), std::move(haveAdFunction), advertPoint, dropOnClose);
        },
        minimizeTop);
    if (window == nullptr || !closed) {
        engine::Log::Write(engine::LogLevel::Warning, "[YouGotItemsWindow] The reward window was refused");
        return engine::Promise<void>::Resolved();
    }
    return *closed;
}

engine::Promise<void> YouGotItemsWindow::OfReward(std::vector<ItemCount> itemCounts, RewardFunction getRewardFunction,
    ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction, std::optional<int> advertPoint, bool minimizeTop,
    bool dropOnClose)
{
    return Of(std::move(itemCounts), TYPE_GOT, std::move(getRewardFunction), std::move(showAdFunction),
        std::move(haveAdFunction), advertPoint, minimizeTop, dropOnClose);
}

// Both ways of claiming end in `take`: the plain one passes null, the advert one passes the
// options of the watched advert. In the advert case `take` runs before `success`, so the window
// doubles its counts after the claim has been handed over. Without an advertising controller the
// attempt fails at once, which lets the window be closed again.
engine::Promise<void> YouGotItemsWindow::OfAdvertReward(
    std::vector<ItemCount> itemCounts, int point, std::function<void(const AdOptions*)> take)
{
    return OfReward(
        std::move(itemCounts),
        [take] {
            take(nullptr);
            return engine::Promise<void>::Resolved();
        },
        [take, point](AdAction success, AdAction failure) {
            AdvertisingController* adverts = Game::AdvertisingController();
            if (adverts == nullptr) {
                failure();
                return;
            }
            adverts->ShowAdPromise(point)
                .Then([take, success](const AdOptions& advert) {
                    take(&advert);
                    success();
                })
                .Catch([failure](const std::exception_ptr&) { failure(); });
        },
        [point] { return Game::AdvertisingController() != nullptr && Game::AdvertisingController()->IsRewardAvailable(point); },
        point)
        .Finally([] {
            if (Game::HUD) {
                Game::HUD->UpdateButtonsVisibility();
            }
        });
}

// --- Set-up

void YouGotItemsWindow::OnAwake()
{
    // The fields are bound before anything else because the wiring table below reads the two
    // button handles. Both buttons then stay hidden until the tiles have come in.
    BindFields();
    doubleBtnAnim = std::make_unique<ButtonAnim>(buttonScaleMax, buttonAnimtime, btnAppearTime);
    getRwdBtnAnim = std::make_unique<ButtonAnim>(buttonScaleMax, buttonAnimtime, btnAppearTime);
    const std::pair<BasicButton*, void (YouGotItemsWindow::*)()> wiring[] = {
        {doubleBtn.Get(), &YouGotItemsWindow::DoubleBtnClick}, {getRwdBtn.Get(), &YouGotItemsWindow::Close}};
    for (const auto& [button, action] : wiring) {
        if (button != nullptr) {
            button->onClick().Subscribe([this, action](engine::Unit) { (this->*action)(); });
            button->GetGameObject().SetActive(false);
        }
    }
}

// The template's nodes are named after the fields; widgets are added where the data has none.
void YouGotItemsWindow::BindFields()
{
    engine::GameObject& root = GetGameObject();
    header = Utils::GetChildComponentByName<engine::Text>(root, "header");
    doubleBtn = YouGotItemsNewWindowScrollContainer::TextIconButton(root, "doubleBtn");
    getRwdBtn = YouGotItemsNewWindowScrollContainer::TextIconButton(root, "getRwdBtn");
    skeletonGraphic = root.Find("Content/Panel/skeletonGraphic");
    row = YouGotItemsNewWindowScrollContainer::Widget<YouGotItemsNewWindowScrollContainer>(root, "Panel");
    itemPf = YouGotItemsWindowItem::LoadTemplate();
}

engine::Promise<void> YouGotItemsWindow::Init(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction,
    std::optional<int> advertPoint, bool dropOnClose)
{
    _itemCounts = std::move(itemCounts);
    GetRewardFunction = std::move(getRewardFunction);
    _showAdFunction = std::move(showAdFunction);
    _haveAdFunction = std::move(haveAdFunction);
    _adPoint = advertPoint;
    _dropOnClose = dropOnClose;
    _type = type;
    FillContent();
    if (header) {
        header->SetText(Game::Localize(type == TYPE_PAY ? "wasPayment2" : "get_reward_title"));
    }
    if (doubleBtn) {
        doubleBtn->SetText(Game::Localize("double"));
        doubleBtn->GetGameObject().SetActive(false);
    }
    if (getRwdBtn) {
        getRwdBtn->SetText(Game::Localize("take_it"));
        getRwdBtn->GetGameObject().SetActive(false);
    }
    if (GetGameObject().ActiveInHierarchy()) {
        engine::Handle<YouGotItemsWindow> self(this);
        engine::Waits::NextFrame().Done([self] {
            if (self) {
                if (self->row) {
                    self->row->PreventScrollingOnStart();
                }
            }
        });
    }
    // With `positionOnly` the take button is moved to its height and an offer is reported as seen,
    // but neither button is shown before the tile entrance is over.
    CheckAdButton(true);
    windowClose = engine::Promise<void>();
    return windowClose;
}

void YouGotItemsWindow::FillContent()
{
    if (!row) {
        return;
    }
    // The limit must reach the row before the filling, since the row compares the number of
    // entries with it to decide whether to lock.
    row->scrollElementsCountToDisable = scrollElementsCoutToDisable;
    row->FillContent(_itemCounts, itemPf, false);
    // The frames are kept for AnimDoubleRewards and the entities for DropItems.
    frames = row->Frames;
    _entities = row->Entities;
}

// --- Start and the tile entrance

void YouGotItemsWindow::OnStart()
{
    AbstractWindow::OnStart();
    engine::Handle<YouGotItemsWindow> self(this);
    auto entrance = [self] {
        if (self && self->row) {
            // The limit for a still row also serves as `fastFrom`: with a limit of 5, the tiles
            // from index 5 on add no further waiting.
            self->row->FramesInAnimation(self->frameAnimTime, self->frameAppearTime,
                self->scrollElementsCoutToDisable, [self] {
                    if (self) {
                        self->AfterTiles();
                    }
                });
        }
    };
    YouGotItemsNewWindowScrollContainer::PlayInThenIdle(*this, skeletonGraphic.Get(), inAnim, idleAnim, entrance);
}

void YouGotItemsWindow::AfterTiles()
{
    // One button pulses at a time: the doubling one while an advert is on offer, otherwise the
    // take button.
    if (HaveAd() && doubleBtn && getRwdBtn) {
        doubleBtnAnim->Start(*doubleBtn, true);
        getRwdBtnAnim->Start(*getRwdBtn, false);
    } else if (getRwdBtn) {
        getRwdBtnAnim->Start(*getRwdBtn, true);
    }
    engine::Handle<YouGotItemsWindow> self(this);
    // An offer can appear or lapse while the window is open, so the buttons are checked again
    // periodically. The subscription belongs to the window and is disposed of in OnDestroy.
    engine::Waits::Seconds(OFFER_POLL_DELAY).Done([self] {
        if (self) {
            self->_subscriptions.Add(engine::FrameStreams::Interval(OFFER_POLL_PERIOD, [self] {
                if (self) {
                    self->CheckAdButton(false);
                }
            }));
        }
    });
}

void YouGotItemsWindow::ScrollLeft()
{
    if (row) {
        row->ScrollLeft();
    }
}

void YouGotItemsWindow::ScrollRight()
{
    if (row) {
        row->ScrollRight();
    }
}

// --- The advert double

bool YouGotItemsWindow::HaveAd() const { return _showAdFunction && !_adWatched && _haveAdFunction && _haveAdFunction(); }

void YouGotItemsWindow::CheckAdButton(bool positionOnly)
{
    if (!getRwdBtn) {
        return;
    }
    const bool haveAd = HaveAd();
    engine::Transform& take = getRwdBtn->GetGameObject().GetTransform();
    take.SetLocalPosition({take.LocalPosition().x, haveAd ? TAKE_BUTTON_Y_WITH_AD : TAKE_BUTTON_Y, 0});
    // The log entry is tied to the change, not to the poll: absent, present, present, absent,
    // present reports the offer twice. A window without an advert point reports 0.
    if (haveAd != _wasAdvert) {
        _wasAdvert = haveAd;
        if (haveAd) {
            ServerLogs::OnAdvertSeen(_adPoint.value_or(0));
        }
    }
    if (!positionOnly) {
        getRwdBtn->GetGameObject().SetActive(true);
        if (doubleBtn) {
            doubleBtn->GetGameObject().SetActive(haveAd);
        }
    }
}

void YouGotItemsWindow::DoubleBtnClick()
{
    // This flag makes HaveAd false, so the CheckAdButton call below hides the doubling button and
    // moves the take button up to -45.
    _adWatched = true;
    _adInProcess = true;
    PlayWindowSound("coins_sbor");
    if (_querySend) {
        return;
    }
    // Closing is blocked until the advert answers; OnAdSuccess and OnAdFailure both lift the
    // block.
    CanClose.SetValue(false);
    CheckAdButton(false);
    if (getRwdBtn) {
        getRwdBtnAnim->Start(*getRwdBtn, true);
    }
    engine::Handle<YouGotItemsWindow> self(this);
    // The function is known to be set here, because the doubling button is shown just when HaveAd
    // has found it.
    _showAdFunction(
        [self] {
            if (self) {
                self->OnAdSuccess();
            }
        },
        [self] {
            if (self) {
                self->OnAdFailure();
            }
        });
}

// The doubled claim is made: the window shows it once and never claims again.
void YouGotItemsWindow::OnAdSuccess()
{
    if (!_adInProcess) {
        return;
    }
    // From here on Close goes straight to RealClose and skips GetRewardFunction, as the advert's
    // claim has replaced the plain one.
    _querySend = true;
    _adInProcess = false;
    AnimDoubleRewards().Catch([](std::exception_ptr) {}).Done();
    CanClose.SetValue(true);
}

void YouGotItemsWindow::OnAdFailure()
{
    if (!_adInProcess) {
        return;
    }
    // `_querySend` stays false, so the take button still claims the plain reward. `_adWatched`
    // stays true, so the offer does not return in this window.
    _adInProcess = false;
    CanClose.SetValue(true);
}

// Plays the doubling on the tiles, which are the parents of the kept frames, and doubles the
// stored counts, so an entry of 3 flies as 6 on closing. With no frames it rejects before touching
// the counts, and OnAdSuccess swallows that rejection.
engine::Promise<void> YouGotItemsWindow::AnimDoubleRewards()
{
    if (frames.empty()) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("No tiles to double")));
    }
    for (const auto& frame : frames) {
        engine::GameObject* tile = frame ? frame->GetGameObject().Parent() : nullptr;
        if (auto* item = tile != nullptr ? tile->GetComponent<YouGotItemsWindowItem>() : nullptr) {
            item->AnimDouble();
        }
    }
    for (ItemCount& entry : _itemCounts) {
        entry.Count *= 2;
    }
    return engine::Promise<void>::Resolved();
}

// --- Closing

void YouGotItemsWindow::Close()
{
    // A press is ignored while an advert is running and has not yet led to a claim.
    if (!CanClose.Value() || (_adInProcess && !_querySend)) {
        return;
    }
    // The flag is set before the claim is sent, so a second call during the wait cannot claim
    // again and closes the window directly. Without a GetRewardFunction there is nothing to wait
    // for and the window closes at once.
    if (!_querySend) {
        _querySend = true;
        if (GetRewardFunction) {
            ClaimThenClose();
            return;
        }
    }
    RealClose();
}

// The items fly only once the claim is granted, also when the window was closed while it was pending.
void YouGotItemsWindow::ClaimThenClose()
{
    RemoveButtonHandlers();
    // While this is set, RealClose holds the items back and leaves them to the continuation below.
    _claimPending = true;
    engine::Handle<YouGotItemsWindow> self(this);
    // The items are captured as copies because the window may be gone when the answer comes. If it
    // is still open, RealClose drops them; if it was closed or destroyed meanwhile, the copies are
    // dropped here. The two branches exclude each other, so the reward flies once.
    GetRewardFunction()
        .Then([self, type = _type, items = _itemCounts, entities = _entities, drop = _dropOnClose] {
            if (YouGotItemsWindow* window = self.Get(); window != nullptr && !window->WasClose()) {
                window->_claimPending = false;
                window->RealClose();
            } else if (drop) {
                DropItems(type, items, entities);
            }
        })
        .Catch([self](std::exception_ptr error) {
            if (YouGotItemsWindow* window = self.Get()) {
                window->OnClaimRefused(error);
            }
        })
        .Done();
}

// A refused claim grants nothing: the window says so, flies nothing and may still be closed.
void YouGotItemsWindow::OnClaimRefused(std::exception_ptr error)
{
    _claimPending = false;
    // Without this, the next RealClose would fly items that were not granted.
    _dropOnClose = false;
    engine::Log::Write(engine::LogLevel::Warning, "[YouGotItemsWindow] The reward claim was refused");
    if (getRwdBtn) {
        // ClaimThenClose cleared the handlers, so the take button needs a new one to close the
        // window. `_querySend` is still true, which means this press closes without sending
        // another claim.
        getRwdBtn->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    if (WasClose()) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        const std::string text = RefusalText(error);
        windows->ScreenChange<InfoScreen>(false,
            [&text](InfoScreen& box) { box.InitEmpty("error_", text, true); }, false);
    }
}

void YouGotItemsWindow::RemoveButtonHandlers()
{
    for (BasicButton* button : {static_cast<BasicButton*>(doubleBtn.Get()), static_cast<BasicButton*>(getRwdBtn.Get())}) {
        if (button != nullptr) {
            button->onClick().Clear();
        }
    }
}

void YouGotItemsWindow::RealClose()
{
    if (WasClose()) {
        return;
    }
    // The base class closes first, so callers waiting on `windowClose` continue after the window
    // has closed.
    AbstractWindow::Close();
    if (windowClose.IsPending()) {
        windowClose.Resolve();
    }
    if (_dropOnClose && !_claimPending) {
        DropItems(_type, _itemCounts, _entities);
    }
}

void YouGotItemsWindow::DropItems(
    int type, const std::vector<ItemCount>& itemCounts, const std::vector<std::shared_ptr<Entity>>& entities)
{
    DropController* drops = DropController::Instance();
    if (drops == nullptr) {
        return;
    }
    // For these two types buffs are split off and fly to the buff button, while the rest goes the
    // usual way. Of a buff, a plain item and another buff, the two buffs fly one by one and the
    // plain item ends up in `rest`.
    if (type == TYPE_PAY || type == TYPE_FAKE_REWARD) {
        std::vector<ItemCount> rest;
        const engine::Vector3 buffs = drops->Targets().Position("btnBuffs");
        for (const ItemCount& entry : itemCounts) {
            if (std::dynamic_pointer_cast<ItemBuff>(entry.GetItem())) {
                drops->DropFakeItems(entry, {}, buffs, true, true);
            } else {
                rest.push_back(entry);
            }
        }
        drops->DropItems(rest, engine::Vector3{}, true);
    } else {
        drops->DropItems(itemCounts, engine::Vector3{}, true);
    }
    if (!entities.empty()) {
        drops->DropEntities(entities, {}, true);
    }
}

void YouGotItemsWindow::OnShowPlaySound() { PlayWindowSound("purchase"); }

void YouGotItemsWindow::OnDestroy()
{
    // The pulse callback holds a plain pointer to its ButtonAnim, so the tweens are killed before
    // the animations are destroyed with the window. The pointers are null if OnAwake never ran.
    for (ButtonAnim* anim : {doubleBtnAnim.get(), getRwdBtnAnim.get()}) {
        if (anim != nullptr) {
            anim->Kill();
        }
    }
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
