/*
 * Fills a help window with two pictures, a text and a button that moves the map to the helicopter
 * and closes this window together with the one it was opened from. Of asks the controller for the
 * window and runs Init on it, and Init relies on the widgets that OnAwake has looked up.
 */
#include "UI/Screens/Estate/PuzzleBookHelpWindow.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/HelicopterMapObjectProduction.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <tuple>

namespace {

constexpr const char* HELP_PICTURE_KIND = "puzzle_book_help";
constexpr const char* PILOT_NAME_KEY = "orders_helicopter_help_pilot";
constexpr const char* PUZZLE_PIECE_KEY = "item_130";

} // namespace

PuzzleBookHelpWindow* PuzzleBookHelpWindow::Of(AbstractWindow* openedFrom)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, openedFrom) : nullptr;
}

PuzzleBookHelpWindow* PuzzleBookHelpWindow::Of(WindowsController& windows, AbstractWindow* openedFrom)
{
    auto* window = windows.ScreenChange<PuzzleBookHelpWindow>(false, nullptr, false);
    // The controller may give no window, so Init runs only on one that opened.
    if (window != nullptr) {
        window->Init(openedFrom);
    }
    return window;
}

void PuzzleBookHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _persImage = WindowLayout::ImageAt(root, "_persImage");
    _infoTextTextField = WindowLayout::TextAt(root, "_infoTextTextField");
    _helpInfoImage = WindowLayout::ImageAt(root, "_helpInfoImage");
    _goToHelicopterButton = WindowLayout::ButtonAt(root, "_goToHelicopterButton");
    WindowLayout::AddCloser(*this);
}

void PuzzleBookHelpWindow::Init(AbstractWindow* openedFrom)
{
    // Held as a handle, since the opener can go away while the help is still shown.
    _openedFrom = openedFrom;
    // Without art the pilot shows his name and the album the puzzle piece it collects.
    const auto pictures = {
        std::tuple{_persImage.Get(), PERS_IMAGE_PATH, Utils::Localize(PILOT_NAME_KEY)},
        std::tuple{_helpInfoImage.Get(), HELP_IMAGE_PATH, Utils::Localize(PUZZLE_PIECE_KEY)},
    };
    for (const auto& [image, path, name] : pictures) {
        // A picture the layout lacks is skipped, and a failed load is ignored.
        if (image != nullptr) {
            IconPlacer::LoadOrStandIn(image, path, IconStandIn::PortraitOf(HELP_PICTURE_KIND, name, path))
                .Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
    }
    WindowLayout::SetText(_infoTextTextField, Utils::Localize("estate_puzzlebook_album_help_text"));
    if (ButtonText* button = _goToHelicopterButton.Get()) {
        button->SetText(Utils::Localize("go_to_helicopter"));
        // Old listeners go first, so a repeated Init still leaves a single subscription.
        button->RemoveAllClickListeners();
        const engine::Handle<PuzzleBookHelpWindow> self(this);
        button->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->GoToHelicopter();
            }
        });
    }
}

void PuzzleBookHelpWindow::GoToHelicopter()
{
    MapBase* map = Game::Map();
    // Without a map or a helicopter on it the focus is skipped, but both windows still close.
    if (auto* helicopter = map != nullptr ? map->GetByType<HelicopterMapObjectProduction>() : nullptr) {
        // The focus is started and not waited for, so the windows do not stay open until it ends;
        // its failure is swallowed.
        helicopter->GetFocused(HELICOPTER_FOCUS_SECONDS).Done([] {}, [](const std::exception_ptr&) {});
    }
    if (AbstractWindow* from = _openedFrom.Get()) {
        from->Close();
    }
    Close();
}
