#include "UI/Screens/Newspaper/NewspaperNews.h"

#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Newspaper/UserNewspaper.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <ctime>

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
    if (image && !userNewspaper.Image_new.empty()) {
        IconPlacer::LoadFromAssets(image.Get(), userNewspaper.Image_new, true, true).Done([](const auto&) {},
            [](const std::exception_ptr&) {});
    }
    SetDate(userNewspaper);
}

void NewspaperNews::SetDate(const UserNewspaper& userNewspaper) { WindowLayout::SetText(date, ShortDate(userNewspaper.Time_new)); }

std::string NewspaperNews::ShortDate(std::int64_t seconds)
{
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y", &parts);
    return text;
}
