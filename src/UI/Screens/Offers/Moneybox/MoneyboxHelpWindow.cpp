#include "UI/Screens/Offers/Moneybox/MoneyboxHelpWindow.h"

#include "Game.h"
#include "UI/ControlElements/MoneyboxPageSelector.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxCoinHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>

namespace {

// Both boxes' helps show the girl (the callers pass her picture).
constexpr const char* HELPER_NAME_KEY = "stand_in_girl";

template <class T>
T* OpenHelp(const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles)
{
    WindowsController* windows = Game::Windows();
    T* window = windows != nullptr ? windows->ScreenChange<T>(false, nullptr, false) : nullptr;
    if (window != nullptr) {
        window->Init(personPath, contents, titles);
    }
    return window;
}

} // namespace

MoneyboxHelpWindow* MoneyboxHelpWindow::Of(
    const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles)
{
    return OpenHelp<MoneyboxHelpWindow>(personPath, contents, titles);
}

MoneyboxCoinHelpWindow* MoneyboxCoinHelpWindow::Of(
    const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles)
{
    return OpenHelp<MoneyboxCoinHelpWindow>(personPath, contents, titles);
}

std::string MoneyboxHelpWindow::HeadingKey() const { return "moneybox_crystals_help_desc"; }

std::string MoneyboxCoinHelpWindow::HeadingKey() const { return "moneybox_coins_help_desc"; }

void MoneyboxHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    person = WindowLayout::ImageAt(root, "person");
    heading = WindowLayout::TextAt(root, "heading");
    if (engine::GameObject* list = WindowLayout::Node(root, "pages")) {
        pages = list->Children();
    }
    // A page shows one tile per source it names, so the counts run across
    // the pages' tiles in the order of the contents.
    for (engine::GameObject* page : pages) {
        for (engine::GameObject* tile : page->Children()) {
            if (engine::Handle<engine::Text> count = WindowLayout::TextAt(*tile, "count")) {
                counts.push_back(count);
            }
        }
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "selector")) {
        selector = &node->AddComponent<MoneyboxPageSelector>();
        // A dot a page tells how many pages there are and which one shows.
        selector->dot = CarouselHelpWindow::DotTemplate();
        selector->dotParent = CarouselHelpWindow::DotRow(*node);
        // The arrows are the pages' only way on where a swipe is not at hand.
        selector->TakeArrows(*node);
    }
    WindowLayout::AddCloser(*this);
}

void MoneyboxHelpWindow::Init(
    const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles)
{
    WindowLayout::SetText(heading, Utils::Localize(HeadingKey()));
    for (std::size_t i = 0; i < std::min(counts.size(), contents.size()); ++i) {
        WindowLayout::SetText(counts[i], "+" + std::to_string(contents[i]));
    }
    for (std::size_t i = 0; i < std::min(pages.size(), titles.size()); ++i) {
        if (auto* text = pages[i]->GetComponentInChildren<engine::Text>(true)) {
            text->SetText(titles[i]);
        }
    }
    if (MoneyboxPageSelector* pageSelector = selector.Get()) {
        pageSelector->Init(pages);
    }
    // Without its art the helper's picture names the helper: the pages name themselves.
    constexpr std::string_view PERSON_STAND_IN_KIND = "character";
    IconPlacer::LoadOrStandIn(
        person.Get(), personPath, IconStandIn::PortraitOf(PERSON_STAND_IN_KIND, Utils::Localize(HELPER_NAME_KEY), personPath))
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
}
