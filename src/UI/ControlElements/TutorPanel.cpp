/*
 * Fills one help page with its localised text and picture, where either widget may be missing.
 */
#include "UI/ControlElements/TutorPanel.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr const char* HELP_PAGE_KIND = "help_page";

} // namespace

void TutorPanel::Init(const std::string& picturePath, const std::string& textKey)
{
    const std::string text = Utils::Localize(textKey);
    if (label) {
        label->SetText(text);
    }
    LoadPicture(image.Get(), picturePath);
}

void TutorPanel::LoadPicture(engine::Image* image, const std::string& picturePath)
{
    if (image != nullptr) {
        // The load finishes later and both handlers are empty, so a failed load ends here and does
        // not reach the caller of Init.
        IconPlacer::LoadOrStandIn(image, picturePath, IconStandIn::IllustrationOf(HELP_PAGE_KIND))
            .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
}
