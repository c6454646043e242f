/*
 * Fills the news column with localised texts, a picture and a formatted date. The date goes from
 * epoch seconds to UTC calendar parts, then through a small pattern reader that follows the game's
 * locale. The picture loads on its own, so the texts and date do not wait for it.
 */
#include "UI/Screens/Newspaper/NewspaperNews.h"

#include "Localization/GameLocalization.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Newspaper/UserNewspaper.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <ctime>
#include <string_view>

namespace {

// The short date form of each language the game speaks; any other reads as English.
struct ShortDateForm {
    std::string_view Locale;
    std::string_view Pattern;
};

// The array size is fixed by hand and has to follow the entries: too small does not compile, too
// large leaves blank forms at the end. English must stay first, because the lookup falls back to
// the front entry.
constexpr std::array<ShortDateForm, 25> SHORT_DATE_FORMS{{{"en", "M/d/yyyy"}, {"ru", "dd.MM.yyyy"},
    {"de", "dd.MM.yyyy"}, {"es", "dd/MM/yyyy"}, {"fr", "dd/MM/yyyy"}, {"pl", "dd.MM.yyyy"}, {"pt", "dd/MM/yyyy"},
    {"nl", "d-M-yyyy"}, {"be", "dd.MM.yyyy"}, {"tg", "dd.MM.yyyy"}, {"ua", "dd.MM.yyyy"}, {"uk", "dd.MM.yyyy"},
    {"ka", "dd.MM.yyyy"}, {"kk", "dd.MM.yyyy"}, {"ky", "dd.MM.yyyy"}, {"tk", "dd.MM.yyyy"}, {"uz", "dd.MM.yyyy"},
    {"tt", "dd.MM.yyyy"}, {"ba", "dd.MM.yyyy"}, {"hy", "dd.MM.yyyy"}, {"az", "dd.MM.yyyy"}, {"ja", "yyyy/MM/dd"},
    {"it", "dd/MM/yyyy"}, {"zh", "yyyy/M/d"}, {"ko", "yyyy-MM-dd"}}};

std::string_view ShortDatePattern(std::string_view locale)
{
    // Locales are compared as whole strings, so a code with a region such as "de-AT" does not
    // match "de" and gets the English form.
    for (const ShortDateForm& form : SHORT_DATE_FORMS) {
        if (form.Locale == locale) {
            return form.Pattern;
        }
    }
    return SHORT_DATE_FORMS.front().Pattern;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

NewspaperNews* NewspaperNews::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<NewspaperNews>()) {
        return made;
    }
    auto& column = node->AddComponent<NewspaperNews>();
    column.article = WindowLayout::TextAt(*node, "article");
    column.title = WindowLayout::TextAt(*node, "title");
    column.date = WindowLayout::TextAt(*node, "date");
    column.header = WindowLayout::TextAt(*node, "header");
    column.image = WindowLayout::ImageAt(*node, "image");
    return &column;
}

void NewspaperNews::Init(const UserNewspaper& userNewspaper)
{
    WindowLayout::SetText(article, Utils::Localize(userNewspaper.Article_new));
    WindowLayout::SetText(title, Utils::Localize(userNewspaper.Title_new));
    WindowLayout::SetText(header, Utils::Localize("newspaper_column_new_title"));
    // Without a picture name, the image keeps what it had. The substitute portrait is built from
    // the localised title and the picture name, and a failed load is ignored, leaving the texts
    // unaffected.
    if (image && !userNewspaper.Image_new.empty()) {
        constexpr std::string_view NEWS_STAND_IN_KIND = "newspaper";
        IconPlacer::LoadOrStandIn(image.Get(), userNewspaper.Image_new,
            IconStandIn::PortraitOf(NEWS_STAND_IN_KIND, Utils::Localize(userNewspaper.Title_new), userNewspaper.Image_new))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    SetDate(userNewspaper);
}

void NewspaperNews::SetDate(const UserNewspaper& userNewspaper) { WindowLayout::SetText(date, ShortDate(userNewspaper.Time_new)); }

std::string NewspaperNews::ShortDate(std::int64_t seconds)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // UTC makes the date the same in each player's time zone. The variant with a caller's buffer
    // avoids the shared static result of gmtime. With the English form, 0 seconds gives
    // "1/1/1970".
    gmtime_r(&at, &parts);
    return ShortDate(parts);
}

std::string NewspaperNews::ShortDate(const std::tm& parts)
{
    const std::string_view pattern = ShortDatePattern(GameLocalization::Locale);
    std::string text;
    // Reads the pattern in runs of equal characters, and the run length picks the padding. For 5
    // March 2024, "dd.MM.yyyy" gives "05.03.2024" and "M/d/yyyy" gives "3/5/2024".
    for (std::size_t at = 0; at < pattern.size();) {
        const char mark = pattern[at];
        std::size_t run = 1;
        while (at + run < pattern.size() && pattern[at + run] == mark) {
            ++run;
        }
        if (mark == 'd') {
            text += run > 1 ? TwoDigits(parts.tm_mday) : std::to_string(parts.tm_mday);
        } else if (mark == 'M') {
            // tm_mon counts from 0, so March is stored as 2 and needs the 1 added.
            text += run > 1 ? TwoDigits(parts.tm_mon + 1) : std::to_string(parts.tm_mon + 1);
        } else if (mark == 'y') {
            // tm_year counts from 1900, so 2024 is stored as 124. The year is written in full
            // whatever the run length.
            text += std::to_string(parts.tm_year + 1900);
        } else {
            // Other characters are separators and are copied as they stand.
            text.append(run, mark);
        }
        at += run;
    }
    return text;
}
