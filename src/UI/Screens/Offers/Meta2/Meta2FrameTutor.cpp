/*
 * Runs a paged guide window whose content is read from its own template. OnAwake binds the nodes
 * and fills the page list, Init then wires buttons and swipes, makes one marker per page and shows
 * the current one. Buttons and swipes both go through ChangePage, which moves currentPage and
 * redraws through SwitchPage and ShowPage. The promise given by Of follows the window's closing,
 * so callers can chain on it.
 */
#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/TutorPanel.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Gestures/GestureController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

// The page's localisation key is its "Text" node's text.
std::string PageText(engine::GameObject& page)
{
    const engine::Handle<engine::Text> field = WindowLayout::TextAt(page, "Text");
    return field ? field->GetText() : std::string();
}

// A portrait or picture is named by the only child of its node; none without one.
std::string PageName(engine::GameObject& page, std::string_view field)
{
    engine::GameObject* node = WindowLayout::Node(page, field);
    const std::vector<engine::GameObject*> named = node != nullptr ? node->Children() : std::vector<engine::GameObject*>{};
    return named.empty() ? std::string() : named.front()->Name();
}

} // namespace

// The character's name: its picture's name up to the mood ("cvetochnica_norm"),
// as a key after "pers_"; a week's number after the name ("missfarm2_joy") is
// the picture's, not the character's.
engine::Sprite Meta2FrameTutor::PersStandIn(const std::string& persIcon)
{
    // A name without an underscore is kept whole, since rfind then gives npos and substr takes
    // everything.
    const std::string character = persIcon.substr(0, persIcon.rfind('_'));
    std::string key = "pers_" + character;
    if (!Utils::HasLocalize(key)) {
        // Cuts trailing digits only when the full key has no translation: "missfarm2_joy" tries
        // "pers_missfarm2" first, then "pers_missfarm". The search always finds a character to
        // stop at, because the prefix ends in an underscore.
        key.erase(key.find_last_not_of("0123456789") + 1);
    }
    return IconStandIn::PortraitOf(PERS_KIND, Utils::Localize(key), persIcon);
}

engine::Promise<void> Meta2FrameTutor::Of()
{
    // With no windows controller the promise is already resolved, so a chain waiting on the guide
    // goes on.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta2FrameTutor::Of(WindowsController& windows)
{
    // Init is passed as the set-up step for the window made; a null result is turned into a
    // resolved promise by Closing.
    return Closing(windows.ScreenChange<Meta2FrameTutor>(false, [](Meta2FrameTutor& made) { made.Init(); }, false));
}

engine::Promise<void> Meta2FrameTutor::Closing(const Meta2FrameTutor* window)
{
    // Refused windows leave nothing to wait for.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

Meta2FrameTutor::Meta2FrameTutor() = default;

// The body runs before the members are destroyed, so the swipe subscription is dropped while the
// gesture controller it listens to still exists.
Meta2FrameTutor::~Meta2FrameTutor() { _subscriptions.Dispose(); }

void Meta2FrameTutor::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    bubbleImage = WindowLayout::ImageAt(root, "bubbleImage");
    bubbleText = WindowLayout::TextAt(root, "bubbleText");
    // A template may title its event's guide; it holds the title's key.
    if (const engine::Handle<engine::Text> title = WindowLayout::TextAt(root, "title")) {
        // The text node serves as both key and result: its key is read and then replaced by the
        // translation, so this can be done only once per window.
        title->SetText(Utils::Localize(title->GetText()));
    }
    pageMarkerTemplate = WindowLayout::ImageAt(root, "pageMarkerTemplate");
    // A row that already has a layout group keeps its own settings; only a bare one gets the group
    // below.
    if (engine::GameObject* row = pageMarkerTemplate ? pageMarkerTemplate->GetGameObject().Parent() : nullptr;
        row != nullptr && row->GetComponent<engine::HorizontalLayoutGroup>() == nullptr) {
        // The marker row is a layout group; the templates describe no layout of their own.
        auto& layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetSpacing(12);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
        // A marker has no picture of its own to size it: it keeps the template's size.
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    }
    prevPageButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "prevPageButton"));
    nextPageButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "nextPageButton"));
    pages.clear();
    if (engine::GameObject* list = WindowLayout::Node(root, "pages")) {
        for (engine::GameObject* page : list->Children()) {
            // Page order is the order of the child nodes. The last field, the marker, stays empty
            // until CreatePageMarkers.
            pages.push_back({PageText(*page), PageName(*page, "PersIcon"), PageName(*page, "ImagePath"), {}});
        }
    }
    WindowLayout::AddCloser(*this);
}

void Meta2FrameTutor::Init()
{
    // Drops the listeners of an earlier Init, so one click cannot turn two pages. The set is
    // filled again right below, so it is cleared here and disposed only in the destructor.
    _subscriptions.Clear();
    engine::Handle<Meta2FrameTutor> self(this);
    // The helper uses this only while Init runs; the stored click handlers carry the handle, which
    // yields null once the window is gone.
    const auto turnBy = [this, self](const engine::Handle<BasicButton>& button, int direction) {
        if (button) {
            _subscriptions.Add(button->onClick().Subscribe([self, direction](const engine::Unit&) {
                if (Meta2FrameTutor* window = self.Get()) {
                    window->ChangePage(direction);
                }
            }));
        }
    };
    turnBy(prevPageButton, -1);
    turnBy(nextPageButton, 1);
    // The markers must exist before SwitchPage colours them, or the first page's marker would stay
    // unlit.
    CreatePageMarkers();
    SwitchPage();
    _gestureController = std::make_unique<GestureController>(SWIPE_THRESHOLD, true);
    _subscriptions.Add(_gestureController->SwipeEvent.Subscribe([self](const GestureEventArgs& args) {
        if (Meta2FrameTutor* window = self.Get()) {
            window->OnSwipe(args);
        }
    }));
}

void Meta2FrameTutor::CreatePageMarkers()
{
    // Without a template there are no markers, and paging still works, since SwitchPage skips
    // empty handles.
    engine::Image* marker = pageMarkerTemplate.Get();
    if (marker == nullptr) {
        return;
    }
    engine::GameObject* row = marker->GetGameObject().Parent();
    // The template lends only its parent and size; the copies get a fresh image in the unlit
    // colour.
    const engine::Vector2 size = engine::RectTransform::Ensure(marker->GetGameObject()).SizeDelta();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        engine::GameObject& copy = engine::GameObject::Create("page " + std::to_string(index), row);
        engine::RectTransform::Ensure(copy).SetSizeDelta(size);
        auto& image = copy.AddComponent<engine::Image>();
        image.SetColor(pageDisactive);
        pages[index].PageMarker = engine::Handle<engine::Image>(&image);
    }
    // The template is no page's marker, so it is hidden once the copies are made, and the row is
    // then laid out at once.
    marker->GetGameObject().SetActive(false);
    if (row != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*row));
    }
}

void Meta2FrameTutor::ChangePage(int direction)
{
    // Pages do not wrap. With three pages, a step of 1 from index 2 gives 3 and is refused before
    // the sound plays or anything is redrawn. An empty list refuses every step.
    const int target = currentPage + direction;
    if (target < 0 || target >= static_cast<int>(pages.size())) {
        return;
    }
    currentPage = target;
    PlaySoundClickNavi();
    SwitchPage();
}

void Meta2FrameTutor::PlaySoundClickNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

void Meta2FrameTutor::SwitchPage()
{
    // Repaints all the markers rather than just two, so the result does not depend on which page
    // was shown before. With no pages nothing happens.
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const bool shown = static_cast<int>(index) == currentPage;
        if (engine::Image* marker = pages[index].PageMarker.Get()) {
            marker->SetColor(shown ? pageActive : pageDisactive);
        }
        if (shown) {
            ShowPage(pages[index]);
        }
    }
}

void Meta2FrameTutor::ShowPage(const Page& page)
{
    WindowLayout::SetText(bubbleText, Utils::Localize(page.Text));
    if (pers) {
        pers->GetGameObject().SetActive(!page.PersIcon.empty());
    }
    if (bubbleImage) {
        bubbleImage->GetGameObject().SetActive(!page.ImagePath.empty());
    }
    // The portrait is loaded again only when its name changes. A page without one hides the node
    // but keeps lastPers, so going from "a_norm" through an empty page back to "a_norm" just shows
    // the node again.
    if (!page.PersIcon.empty() && page.PersIcon != lastPers) {
        if (pers) {
            IconPlacer::LoadOrStandIn(pers.Get(), PERS_FOLDER + page.PersIcon, PersStandIn(page.PersIcon)).Done();
        }
        lastPers = page.PersIcon;
    }
    if (!page.ImagePath.empty() && bubbleImage) {
        TutorPanel::LoadPicture(bubbleImage.Get(), page.ImagePath);
    }
}

void Meta2FrameTutor::OnSwipe(const GestureEventArgs& args)
{
    // A window opened above this one takes the swipes.
    const WindowsController* windows = Controller.Get();
    if (windows == nullptr || windows->CurrentScreen.Value().Get() != this) {
        return;
    }
    // Swiping right goes back and swiping left goes forward, as if dragging the pages; other
    // directions are ignored.
    if (args.Direction == GestureEventArgs::SwipeDirection::Right) {
        ChangePage(-1);
    } else if (args.Direction == GestureEventArgs::SwipeDirection::Left) {
        ChangePage(1);
    }
}

void Meta2FrameTutor::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void Meta2FrameTutor::OnDestroy()
{
    // Init may never have run, in which case there is no controller to dispose.
    if (_gestureController != nullptr) {
        _gestureController->Dispose();
    }
    AbstractWindow::OnDestroy();
}
