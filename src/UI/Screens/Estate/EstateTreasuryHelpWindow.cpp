/*
 * Opens the paged treasury help at a chosen page. OnAwake collects the page components and wires
 * them to a carousel with dots and arrows; Init then depends on those handles to fill the pages
 * and move the carousel. A layout without the carousel node still gets its texts and pictures, but
 * has no paging.
 */
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"

#include "Game.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Estate/EstateTreasuryHelpPage.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr const char* BUTLER_KIND = "estate_butler";
constexpr const char* BUTLER_NAME_KEY = "dvoreckiy";

// The page's number in place of the format's "{0}".
std::string WithNumber(std::string format, const std::string& number)
{
    // Only the first "{0}" is replaced, 3 being its length; a format without it comes back
    // unchanged.
    if (const auto at = format.find("{0}"); at != std::string::npos) {
        format.replace(at, 3, number);
    }
    return format;
}

} // namespace

EstateTreasuryHelpWindow* EstateTreasuryHelpWindow::Of(int page)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, page) : nullptr;
}

EstateTreasuryHelpWindow* EstateTreasuryHelpWindow::Of(WindowsController& windows, int page)
{
    auto* window = windows.ScreenChange<EstateTreasuryHelpWindow>(false, nullptr, false);
    if (window != nullptr) {
        window->Init(page);
    }
    return window;
}

void EstateTreasuryHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _persImage = WindowLayout::ImageAt(root, "_persImage");
    // The page order is the child order under "_helpPages", and Init numbers the pages by it.
    if (engine::GameObject* pages = WindowLayout::Node(root, "_helpPages")) {
        for (engine::GameObject* page : pages->Children()) {
            _helpPages.emplace_back(&EstateTreasuryHelpPage::On(*page));
        }
    }
    BindCarousel(root);
    WindowLayout::AddCloser(*this);
}

// One panel per page, a dot per page under "dots" and the arrows "btnNext" and "btnPrev".
void EstateTreasuryHelpWindow::BindCarousel(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "_tutorCarousel");
    if (node == nullptr) {
        return;
    }
    TutorCarousel& carousel = node->AddComponent<TutorCarousel>();
    for (const auto& page : _helpPages) {
        carousel.panels.emplace_back(&page->GetGameObject());
    }
    if (engine::GameObject* dots = WindowLayout::Node(*node, "dots")) {
        for (engine::GameObject* dot : dots->Children()) {
            auto* toggle = dot->GetComponent<engine::Toggle>();
            // A dot without its own Toggle gets one, so the list holds an entry for each dot.
            toggle = toggle != nullptr ? toggle : &dot->AddComponent<engine::Toggle>();
            if (engine::Handle<engine::Image> on = WindowLayout::ImageAt(*dot, "on")) {
                toggle->SetGraphic(on.Get());
            }
            carousel.toggles.emplace_back(toggle);
        }
    }
    // The maximum is the number of pages, not of dots, and is set once the panels are in.
    carousel.SetMax(static_cast<int>(_helpPages.size()));
    carousel.TakeArrows(*node);
    _tutorCarousel = &carousel;
}

void EstateTreasuryHelpWindow::Init(int page)
{
    if (TutorCarousel* carousel = _tutorCarousel.Get()) {
        carousel->Init();
    }
    // The portrait loads on its own: a failure is swallowed and the pages below are filled
    // regardless.
    IconPlacer::LoadOrStandIn(_persImage.Get(), PERS_IMAGE_PATH,
        IconStandIn::PortraitOf(BUTLER_KIND, Utils::Localize(BUTLER_NAME_KEY), BUTLER_NAME_KEY))
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    for (std::size_t i = 0; i < _helpPages.size(); ++i) {
        if (EstateTreasuryHelpPage* helpPage = _helpPages[i].Get()) {
            // Indexes start at 0 but keys at 1: page 0 asks for "estate_treasury_help_tutor_1" and
            // the picture "tutor_1_pic".
            const std::string number = std::to_string(i + 1);
            helpPage->Init(WithNumber(_infoTextFormat, number), WithNumber(_helpInfoImagePathFormat, number));
        }
    }
    // Page 0 leaves the carousel where its own Init put it; another page is set only after that
    // Init and after the pages are filled.
    if (page != 0 && _tutorCarousel) {
        _tutorCarousel->Current.SetValue(page);
    }
}
