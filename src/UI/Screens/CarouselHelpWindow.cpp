/*
 * Builds the paged help window and fills it with a character picture and a carousel of pages. The
 * static openers pick a controller and hand ScreenChange a callback that runs one of the Init
 * variants. Those variants work through the handles that OnAwake sets from the layout, so OnAwake
 * has to come first. MakeCarousel, DotTemplate and DotRow are static and need no window instance.
 */
#include "UI/Screens/CarouselHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/TutorCarouselAuto.h"
#include "UI/ControlElements/TutorPanel.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <exception>
#include <optional>

namespace {

constexpr const char* HELPER_KIND = "helper";

// Passed to WindowTemplates::Load to give the page template its TutorPanel, with picture and text
// already wired.
void AttachHelpPage(engine::GameObject& page)
{
    auto& panel = page.AddComponent<TutorPanel>();
    panel.image = WindowLayout::ImageAt(page, "image");
    panel.label = WindowLayout::TextAt(page, "label");
}

void AttachHelpDot(engine::GameObject& dot)
{
    auto& toggle = dot.AddComponent<engine::Toggle>();
    // A dot without an "on" picture still gets its toggle, just with no graphic to switch.
    if (engine::Handle<engine::Image> on = WindowLayout::ImageAt(dot, "on")) {
        toggle.SetGraphic(on.Get());
    }
}

} // namespace

WindowsController* CarouselHelpWindow::Controller(WindowsController* windows)
{
    // The fallback can itself be null, which is why the openers test the result before using it.
    return windows != nullptr ? windows : Game::Windows();
}

CarouselHelpWindow* CarouselHelpWindow::Of(
    const std::string& personPath, const std::vector<Page>& contents, const std::string& personName)
{
    return Of(nullptr, personPath, contents, personName);
}

CarouselHelpWindow* CarouselHelpWindow::Of(WindowsController* windows, const std::string& personPath,
    const std::vector<Page>& contents, const std::string& personName)
{
    windows = Controller(windows);
    // The callback captures the arguments by reference, so it has to run before ScreenChange
    // returns; the same holds for the other openers.
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<CarouselHelpWindow>(
                                  false, [&](CarouselHelpWindow& window) { window.Init(personPath, contents, personName); }, false);
}

CarouselHelpWindow* CarouselHelpWindow::OfAutoSize(const std::string& personPath, const std::vector<Page>& contents)
{
    WindowsController* windows = Controller(nullptr);
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<CarouselHelpWindow>(
                                  false, [&](CarouselHelpWindow& window) { window.InitAutoSize(personPath, contents); }, false);
}

CarouselHelpWindow* CarouselHelpWindow::OfSize(const std::string& personPath, const std::vector<Page>& contents,
    float width, float height, const std::string& personName)
{
    return OfSize(nullptr, personPath, contents, width, height, personName);
}

CarouselHelpWindow* CarouselHelpWindow::OfSize(WindowsController* windows, const std::string& personPath,
    const std::vector<Page>& contents, float width, float height, const std::string& personName)
{
    windows = Controller(windows);
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<CarouselHelpWindow>(
            false, [&](CarouselHelpWindow& window) { window.InitSize(personPath, contents, width, height, personName); }, false);
}

TutorCarouselAuto* CarouselHelpWindow::MakeCarousel(engine::GameObject& root, engine::GameObject* controls)
{
    engine::GameObject* node = WindowLayout::Node(root, "carousel");
    if (node == nullptr) {
        return nullptr;
    }
    auto& pages = node->AddComponent<TutorCarouselAuto>();
    // Pages and dots are handed over as templates here; the page contents arrive later, through
    // Init.
    pages.panel = WindowTemplates::Load(PAGE_TEMPLATE, &AttachHelpPage);
    pages.dot = DotTemplate();
    if (engine::GameObject* area = WindowLayout::Node(*node, "pages")) {
        pages.panelParent = &engine::RectTransform::Ensure(*area);
    }
    // Controls are optional: without them the carousel is still returned, but with no dot parent
    // and no arrows set here.
    if (controls != nullptr) {
        pages.dotParent = DotRow(*controls);
        pages.TakeArrows(*controls);
    }
    return &pages;
}

std::optional<engine::Template> CarouselHelpWindow::DotTemplate()
{
    return WindowTemplates::Load(DOT_TEMPLATE, &AttachHelpDot);
}

engine::GameObject* CarouselHelpWindow::DotRow(engine::GameObject& controls)
{
    engine::GameObject* dots = WindowLayout::Node(controls, "dots");
    // The layout group is added just once, so a repeated call on the same controls returns the row
    // with its existing settings.
    if (dots != nullptr && dots->GetComponent<engine::HorizontalLayoutGroup>() == nullptr) {
        auto& row = dots->AddComponent<engine::HorizontalLayoutGroup>();
        // With size control and forced expansion both off, the dots keep their own size and sit
        // together in the centre instead of stretching across the row.
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        row.SetSpacing(12);
    }
    return dots;
}

void CarouselHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    person = WindowLayout::ImageAt(root, "person");
    // Found before MakeCarousel runs below, which takes the dot row and arrows from this node.
    controls = WindowLayout::Node(root, "controls");
    if (engine::GameObject* body = WindowLayout::Node(root, "vertLG")) {
        auto& group = body->AddComponent<engine::VerticalLayoutGroup>();
        // The group places its children but leaves their sizes alone, so sizes set elsewhere are
        // not overridden by the layout.
        group.SetChildControlWidth(false);
        group.SetChildControlHeight(false);
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        group.SetChildAlignment(engine::TextAnchor::UpperCenter);
        group.SetSpacing(10);
        vertLG = &group;
    }
    carousel = MakeCarousel(root, controls.Get());
    WindowLayout::AddCloser(*this);
}

void CarouselHelpWindow::Init(const std::string& personPath, const std::vector<Page>& contents, const std::string& personName)
{
    if (TutorCarouselAuto* pages = carousel.Get()) {
        pages->Init(contents);
        pages->Init();
    }
    // Takes the file name after the last slash: "Persons/owl" gives "owl". Without a slash, rfind
    // returns npos, which wraps to 0 when 1 is added, so the whole path is used.
    const std::string code = personPath.substr(personPath.rfind('/') + 1);
    // Init does not wait for the picture, and a failed load is swallowed, so the pages are usable
    // either way.
    IconPlacer::LoadOrStandIn(person.Get(), personPath, IconStandIn::PortraitOf(HELPER_KIND, personName, code))
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

void CarouselHelpWindow::InitAutoSize(const std::string& personPath, const std::vector<Page>& contents)
{
    Init(personPath, contents);
    // The sprite is read straight after Init, without waiting on the load. A 300 by 420 sprite
    // held at that moment sets that size; with no sprite the layout's size stays.
    if (engine::Image* image = person.Get(); image != nullptr && image->GetSprite()) {
        const engine::Vector2 size = image->GetSprite()->Size;
        SetPersonSize(size.x, size.y);
    }
}

void CarouselHelpWindow::InitSize(const std::string& personPath, const std::vector<Page>& contents, float width,
    float height, const std::string& personName)
{
    Init(personPath, contents, personName);
    // The size comes from the caller, so it does not depend on the picture having loaded.
    SetPersonSize(width, height);
}

void CarouselHelpWindow::SetPersonSize(float width, float height)
{
    if (engine::Image* image = person.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(image->GetGameObject());
        // Axis 1 is vertical and axis 0 horizontal. Setting the size through the current anchors
        // leaves the anchors as the layout has them.
        rect.SetSizeWithCurrentAnchors(1, height);
        rect.SetSizeWithCurrentAnchors(0, width);
    }
}

void CarouselHelpWindow::HideControls()
{
    if (engine::VerticalLayoutGroup* group = vertLG.Get()) {
        // Works on a copy of the padding: only the bottom changes, the other three sides are kept,
        // and nothing takes effect until SetPadding. No method of this class restores the old
        // value or shows the controls again.
        engine::RectOffset padding = group->Padding();
        padding.Bottom = HIDDEN_CONTROLS_PADDING;
        group->SetPadding(padding);
    }
    WindowLayout::SetActive(controls.Get(), false);
}

// Plays the book sound without calling the base version; with no SoundManager it stays silent.
void CarouselHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
