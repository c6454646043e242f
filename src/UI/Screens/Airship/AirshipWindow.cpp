/*
 * Binds the fair window's layout, fills it from the user's airship data and keeps it current.
 * OnAwake() ties named nodes to handles; Init() then sets up the header, the tab buttons and both
 * contents, and hands over to the tutorial. Once the tutorial's promise resolves, AddListeners()
 * starts a one-second timer whose ticks go through UpdateState(), which either refreshes the
 * window or closes it. The raw _airship pointer is borrowed from Game::User, while the offer is
 * looked up through it on each use. Callbacks into the window hold a Handle, since they can
 * outlive it.
 */
#include "UI/Screens/Airship/AirshipWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/SkinItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Airship/AirshipHelpWindow.h"
#include "UI/Screens/Airship/AirshipMainContent.h"
#include "UI/Screens/Airship/AirshipRatingContent.h"
#include "UI/Screens/Airship/AirshipRewardWindow.h"
#include "UI/Screens/Airship/AirshipWindowTab.h"
#include "UI/Screens/Airship/AirshipWindowTutor.h"
#include "UI/Utils/TimerTitlePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Rating/UsersRating.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace {

// The colours of the fair's pictures while they have no art.
constexpr std::string_view PILOT_KIND = "pilot";
constexpr std::string_view AIRSHIP_KIND = "airship";

// The parts of the window each tutorial page lifts above the dim layer, page by page.
constexpr std::array<std::string_view, 4> AIRSHIP_TUTOR_LIFTS{"_boxPanel", "progressBar", "_loadIntoContent", "tabs"};

// Returns the named node's T, adding one if the node has none, so the layout need only supply the
// node itself. A missing node gives null.
template <typename T>
T* AirshipComponentAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* found = node->GetComponent<T>();
    return found != nullptr ? found : &node->AddComponent<T>();
}

} // namespace

void AirshipWindow::Of(const std::shared_ptr<UserMapObject>& userMapObject)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[AirshipWindow] The window did not open");
        return;
    }
    Of(*windows, userMapObject).Done();
}

// The new window is filled inside the opening callback. The tutorial may still be running when
// that callback returns its resolved promise; its end is tracked separately, by tutorPromise.
engine::Promise<AirshipWindow*> AirshipWindow::Of(WindowsController& windows, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return windows.ScreenChangeAsync<AirshipWindow>(
        false,
        [userMapObject](AirshipWindow& window) {
            window.Init(userMapObject);
            return engine::Promise<void>::Resolved();
        },
        true, true);
}

AirshipWindow::~AirshipWindow()
{
    onTimer.Dispose();
    _clicks.Dispose();
}

void AirshipWindow::OnAwake()
{
    BindLayout();
    WindowLayout::AddCloser(*this);
}

void AirshipWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    timerText = WindowLayout::TextAt(root, "timerText");
    helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
    ratingBtn = WindowLayout::BasicButtonAt(root, "ratingBtn");
    if (engine::GameObject* bar = WindowLayout::Node(root, "progressBar")) {
        progressBar = &engine::RectTransform::Ensure(*bar);
    }
    skinPanel = WindowLayout::ImageAt(root, "skinPanel");
    if (engine::GameObject* panel = WindowLayout::Node(root, "timerTitlePanel")) {
        auto* timer = panel->GetComponent<TimerTitlePanel>();
        timerTitlePanel = timer != nullptr ? timer : &panel->AddComponent<TimerTitlePanel>();
        timerTitlePanel->Setup(WindowLayout::TextAt(*panel, "title").Get(), WindowLayout::TextAt(*panel, "timer").Get());
    }
    _mainContent = AirshipComponentAt<AirshipMainContent>(root, "_mainContent");
    _ratingContent = AirshipComponentAt<AirshipRatingContent>(root, "_ratingContent");
    // Tabs are numbered from 1 without gaps: the walk stops at the first missing number, so with
    // tab1, tab2 and tab4 only two are bound. Clearing first keeps a second binding from doubling
    // the list.
    tabs.clear();
    for (int id = 1;; ++id) {
        engine::GameObject* node = WindowLayout::Node(root, "tab" + std::to_string(id));
        if (node == nullptr) {
            break;
        }
        auto* tab = AirshipComponentAt<AirshipWindowTab>(*node, node->Name());
        // AirshipWindowTab::Init() looks for a BasicButton on its own node and returns before
        // subscribing if there is none, so a tab without one would show but not react.
        if (node->GetComponent<BasicButton>() == nullptr) {
            WindowLayout::BasicButtonAt(*node, node->Name());
        }
        tab->_text = WindowLayout::TextAt(*node, "text");
        tab->_image = WindowLayout::ImageAt(*node, "icon");
        tab->_background = node->GetComponent<engine::Image>();
        // The number decides the content. A tab past the second gets none, so choosing it changes
        // tints and hides the other contents.
        if (id == 1) {
            tab->_content = static_cast<AirshipContentBase*>(_mainContent.Get());
        } else if (id == 2) {
            tab->_content = static_cast<AirshipContentBase*>(_ratingContent.Get());
        }
        tabs.emplace_back(tab);
    }
    if (engine::GameObject* overlay = WindowLayout::Node(root, "_tutor")) {
        _tutor = AirshipComponentAt<AirshipWindowTutor>(*overlay, overlay->Name());
        _tutor->continueText = WindowLayout::TextAt(*overlay, "continueText");
        if (engine::GameObject* content = WindowLayout::Node(root, "Panel")) {
            _tutor->windowContent = &engine::RectTransform::Ensure(*content);
        }
        _tutor->tutorSteps.clear();
        // Pages are found the same way, from step1 onwards, and matched to the lifted parts by
        // position: step2 has index 1 and lifts progressBar. A page past the end of
        // AIRSHIP_TUTOR_LIFTS, or one whose part the layout lacks, is still added but lifts
        // nothing.
        for (std::size_t index = 0;; ++index) {
            engine::GameObject* step = WindowLayout::Node(*overlay, "step" + std::to_string(index + 1));
            if (step == nullptr) {
                break;
            }
            TutorStep entry;
            entry.stepRect = step;
            if (index < AIRSHIP_TUTOR_LIFTS.size()) {
                if (engine::GameObject* lifted = WindowLayout::Node(root, AIRSHIP_TUTOR_LIFTS[index])) {
                    entry.rectsToUp.emplace_back(lifted);
                }
            }
            _tutor->tutorSteps.push_back(std::move(entry));
        }
    }
}

// Prefers the controller this window belongs to and falls back to the game-wide one, so the result
// can still be null.
WindowsController* AirshipWindow::OwnWindows() const
{
    WindowsController* windows = Controller.Get();
    return windows != nullptr ? windows : Game::Windows();
}

UserAirshipOffer* AirshipWindow::AirshipOffer() const { return _airship != nullptr ? _airship->Offer.get() : nullptr; }

std::shared_ptr<UserSkin> AirshipWindow::Skin() const
{
    return Game::User != nullptr && Game::User->Skins != nullptr ? Game::User->Skins->GetSkinByType(std::string(SkinItem::TYPE_AIRSHIP))
                                                                 : nullptr;
}

std::string AirshipWindow::TimeText(std::int64_t seconds) { return TextFormatting::GetCharNumericTime(seconds, true, 2, true, false); }

void AirshipWindow::Init(const std::shared_ptr<UserMapObject>& userMapObject)
{
    _userMapObject = userMapObject;
    _airship = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
    SetupSkinPart();
    // Drops the button handlers of an earlier Init(), which would otherwise run a second time on
    // each tap.
    _clicks.Clear();
    engine::Handle<AirshipWindow> self(this);
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        // Ids start at 1 while the list starts at 0: the first tab gets id 1 and the caption key
        // airship_bm_1. OnTabClick() compares against the id stored here, so the tabs need their
        // Init() before one is chosen.
        const int id = static_cast<int>(index) + 1;
        if (AirshipWindowTab* tab = tabs[index].Get()) {
            tab->Init(id, Utils::Localize("airship_bm_" + std::to_string(id)),
                [self, id] {
                    if (AirshipWindow* window = self.Get()) {
                        window->OnTabClick(id, false);
                    }
                },
                "");
        }
    }
    if (BasicButton* rating = ratingBtn.Get()) {
        // Named after the window it opens: the game's ratings, not the fair's own tab.
        WindowLayout::SetText(WindowLayout::TextAt(rating->GetGameObject(), "text"), Utils::Localize("rating_title"));
        _clicks.Add(rating->onClick().Subscribe([self](const engine::Unit&) {
            if (AirshipWindow* window = self.Get()) {
                window->OnRatingClick();
            }
        }));
    }
    if (BasicButton* help = helpBtn.Get()) {
        _clicks.Add(help->onClick().Subscribe([self](const engine::Unit&) {
            if (WindowsController* windows = self ? self->OwnWindows() : nullptr) {
                AirshipHelpWindow::Of(*windows, 0);
            }
        }));
    }
    // Without an offer the header and tabs are still set up, but neither content is initialised.
    if (_airship == nullptr || _airship->Offer == nullptr) {
        GameLogger::warning("[AirshipWindow] No fair to show");
    } else {
        if (AirshipMainContent* main = _mainContent.Get()) {
            main->Init(*this);
        }
        if (AirshipRatingContent* rating = _ratingContent.Get()) {
            rating->Init(*this);
        }
    }
    // The first tab is shown before the refresh below, because UpdateMainContent() skips a content
    // that is not shown. UpdateTime() fills the clock now, as the timer does not run until the
    // tutorial is over.
    OnTabClick(1, true);
    UpdateTime();
    if (AirshipWindowTutor* tutor = _tutor.Get()) {
        // A tutorial seen earlier returns a resolved promise, so this continuation serves both
        // cases. It removes the overlay first, then refreshes the state and attaches the
        // listeners; without an overlay node the same two calls are made directly.
        tutorPromise = tutor->Init(*this).Then([self] {
            if (AirshipWindow* window = self.Get()) {
                if (window->_tutor) {
                    engine::Object::Destroy(&window->_tutor->GetGameObject());
                }
                window->UpdateState();
                window->AddListeners();
            }
        });
    } else {
        tutorPromise = engine::Promise<void>::Resolved();
        UpdateState();
        AddListeners();
    }
}

void AirshipWindow::LoadPilot(engine::Image* image, const std::string& path)
{
    IconPlacer::LoadOrStandIn(
        image, path, IconStandIn::PortraitOf(PILOT_KIND, Utils::Localize("orders_helicopter_help_pilot"), "pilot"))
        .Done();
}

void AirshipWindow::LoadAirship(engine::Image* image, const std::string& path)
{
    IconPlacer::LoadOrStandIn(
        image, path, IconStandIn::PortraitOf(AIRSHIP_KIND, Utils::Localize("airship_window_title"), "airship"))
        .Done();
}

// Switches between two headers that are not shown together: the plain title, or the skin's picture
// and countdown while a skin is available.
void AirshipWindow::SetupSkinPart()
{
    const std::shared_ptr<UserSkin> skin = Skin();
    const bool active = skin != nullptr && skin->IsAvailable();
    if (engine::Text* plain = title.Get()) {
        plain->GetGameObject().SetActive(!active);
    }
    WindowLayout::SetActive(timerTitlePanel ? &timerTitlePanel->GetGameObject() : nullptr, active);
    WindowLayout::SetActive(skinPanel ? &skinPanel->GetGameObject() : nullptr, active);
    if (!active) {
        WindowLayout::SetText(title, Utils::Localize("airship_window_title"));
        return;
    }
    const std::shared_ptr<SkinItem> item = skin->Item();
    if (skinPanel && item != nullptr) {
        IconPlacer::LoadOrStandIn(skinPanel.Get(), GetPathForTopSkin(item->ModelId), ItemsIconFactory::StandInFor(*item))
            .Done();
    }
    if (TimerTitlePanel* panel = timerTitlePanel.Get()) {
        engine::Handle<AirshipWindow> self(this);
        // The callbacks own a share of the skin, which keeps it alive for as long as they exist.
        // They ask it for the time and the end on each call instead of counting down themselves.
        panel->Init(Utils::Localize("airship_window_title_skin"), [skin] { return TimeText(skin->TimeLeft()); },
            [skin] { return !skin->IsAvailable(); },
            [self] {
                if (AirshipWindow* window = self.Get()) {
                    window->OnSkinEnded();
                }
            },
            1.0f);
    }
}

// Replaces the window instead of redrawing it; the new one runs SetupSkinPart() again and picks
// its header afresh. The map object is copied first because the reopening runs after the close,
// when this window and its members may be gone.
void AirshipWindow::OnSkinEnded()
{
    const std::shared_ptr<UserMapObject> mapObject = _userMapObject;
    CloseWhenCan();
    ClosePromise().Then([mapObject] { AirshipWindow::Of(mapObject); });
}

// Tells each tab its state, so choosing one also deactivates the others and their contents.
void AirshipWindow::OnTabClick(int id, bool instant)
{
    for (const engine::Handle<AirshipWindowTab>& tab : tabs) {
        if (tab) {
            tab->Active(tab->Id() == id, instant);
        }
    }
}

void AirshipWindow::UpdateTime()
{
    const UserAirshipOffer* offer = AirshipOffer();
    if (engine::Text* timer = timerText.Get()) {
        timer->GetGameObject().SetActive(offer != nullptr);
        if (offer != nullptr) {
            timer->SetText(TimeText(offer->TimeLeft()));
        }
    }
}

// Serves both the first refresh and the timer ticks. The fair counts as over when less than one
// second is left: at 1 the window still refreshes, at 0 it closes.
void AirshipWindow::UpdateState()
{
    const UserAirshipOffer* offer = AirshipOffer();
    if (engine::Text* timer = timerText.Get()) {
        timer->GetGameObject().SetActive(offer != nullptr);
    }
    if (offer != nullptr) {
        if (offer->TimeLeft() < 1) {
            // The prize flag and the controller are read before Close(), so opening the reward
            // window does not depend on what closing does to this one.
            const bool gotPrize = offer->GotPrize();
            WindowsController* windows = OwnWindows();
            RemoveListeners();
            Close();
            if (!gotPrize && windows != nullptr) {
                AirshipRewardWindow::Of(*windows);
            }
            return;
        }
        WindowLayout::SetText(timerText, TimeText(offer->TimeLeft()));
    }
    UpdateMainContent();
}

void AirshipWindow::UpdateMainContent()
{
    AirshipMainContent* main = _mainContent.Get();
    if (main != nullptr && main->IsShown) {
        main->UpdateState();
    }
}

// Removes before it adds, so a second call replaces the timer and the content's listeners rather
// than running two sets.
void AirshipWindow::AddListeners()
{
    RemoveListeners();
    if (AirshipMainContent* main = _mainContent.Get()) {
        main->AddListeners();
    }
    engine::Handle<AirshipWindow> self(this);
    onTimer = Utils::ForEachSecond([self] {
        if (AirshipWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
}

// Can run twice in a row, as when UpdateState() calls it and then Close() does, so it has to stay
// harmless when nothing is attached.
void AirshipWindow::RemoveListeners()
{
    if (AirshipMainContent* main = _mainContent.Get()) {
        main->RemoveListeners();
    }
    onTimer.Dispose();
}

void AirshipWindow::OnRatingClick()
{
    if (Game::User != nullptr && Game::User->Rating != nullptr) {
        Game::User->Rating->getReward(3).Done();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundFriendsClose();
    }
}

void AirshipWindow::Close()
{
    RemoveListeners();
    AbstractWindow::Close();
}

// Covers a window that is destroyed without going through Close(), whose timer would otherwise go
// on ticking until the destructor.
void AirshipWindow::OnDestroy()
{
    AbstractWindow::OnDestroy();
    RemoveListeners();
}
