#include "UI/ControlElements/TutorPanel.h"

#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "Utils/Utils.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr const char* HELP_PAGE_KIND = "help_page";
constexpr int HEADLINE_WORDS = 3;

// The text's first words: the whole text would not read on a tile.
std::string Headline(const std::string& text)
{
    std::size_t end = 0;
    for (int words = 0; words < HEADLINE_WORDS && end != std::string::npos; ++words) {
        end = text.find(' ', words == 0 ? 0 : end + 1);
    }
    return text.substr(0, end);
}

} // namespace

void TutorPanel::Init(const std::string& picturePath, const std::string& textKey)
{
    const std::string text = Utils::Localize(textKey);
    if (label) {
        label->SetText(text);
    }
    LoadPicture(image.Get(), picturePath, text);
}

void TutorPanel::LoadPicture(engine::Image* image, const std::string& picturePath, const std::string& text)
{
    if (image != nullptr) {
        const std::string code = picturePath.substr(picturePath.find_last_of('/') + 1);
        IconPlacer::LoadOrStandIn(image, picturePath, IconStandIn::PortraitOf(HELP_PAGE_KIND, Headline(text), code))
            .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
}
