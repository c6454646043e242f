/*
 * Turns file texts into a catalogue answer and loads it into Game::Static. AnswerPart writes the
 * JSON line and parses it, SamplePart fills it from the sample folder, and Load passes it to
 * LoadWithCrc. The constructor sets up the globals those steps use, and the destructor drops
 * catalogue and player.
 */
#include "game/Static/CatalogueFixture.h"

namespace test {

std::filesystem::path SampleCatalogueFolder()
{
    return std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sample" / "static";
}

std::string ReadText(const std::filesystem::path& path)
{
    // A file that does not open gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<StaticDataResponse> AnswerPart(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string line = R"({"files":{)";
    // Each text is spliced in as raw JSON after its name, giving
    // {"files":{"a.json":{"data":...},"b.json":{"data":...}}}.
    for (std::size_t i = 0; i < files.size(); ++i) {
        line += (i == 0 ? "\"" : ",\"") + files[i].first + R"(":{"data":)" + files[i].second + "}";
    }
    line += "}}";
    auto part = engine::json::FromText<StaticDataResponse>(line);
    EXPECT_TRUE(part.has_value()) << line;
    return std::make_shared<StaticDataResponse>(part.value_or(StaticDataResponse{}));
}

std::shared_ptr<StaticDataResponse> SamplePart()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(SampleCatalogueFolder())) {
        auto name = entry.path().filename().string();
        // rfind from position 0 matches at the very start or not at all, so this tests a prefix.
        if (name.rfind("lang_", 0) != 0) {
            files.emplace_back(name, ReadText(entry.path()));
        }
    }
    return AnswerPart(files);
}

CatalogueFixture::CatalogueFixture()
{
    Game::Create();
    EventController::Create();
    Game::Static = std::make_shared<StaticData>();
}

CatalogueFixture::~CatalogueFixture()
{
    Game::Static.reset();
    Game::User.reset();
}

void CatalogueFixture::Load(const std::vector<std::pair<std::string, std::string>>& files)
{
    Game::Static->LoadWithCrc(*AnswerPart(files));
}

UserItems& CatalogueFixture::PlayerWith(const std::map<int, int>& farmCounts)
{
    Game::User = std::make_shared<UserData>();
    Game::User->Items = std::make_shared<UserItems>();
    Game::User->Items->Update(&farmCounts, 1);
    return *Game::User->Items;
}

} // namespace test
