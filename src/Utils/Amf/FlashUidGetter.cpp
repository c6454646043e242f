#include "Utils/Amf/FlashUidGetter.h"

#include "Utils/Amf/CAmf3Helper.h"
#include "Utils/Amf/CNameObjDict.h"

#include "BuildSettings/GameConsts.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view Tag = "[FlashUidGetter] ";

void Write(engine::LogLevel level, const std::string& text)
{
    engine::Log::Write(level, std::string(Tag) + text);
}

// The package id comes from the environment, so it must not lead the path elsewhere.
bool IsPlainFolderName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        throw std::runtime_error("can't read " + path.string());
    }
    return bytes;
}

} // namespace

void FlashUidGetter::SetAppsDataFolder(std::filesystem::path folder)
{
    _appsDataFolder = std::move(folder);
}

engine::Promise<FlashUidGetter::FlashUserData> FlashUidGetter::LoadUser()
{
    try {
        auto path = GetFileName();
        if (!Exists(path)) {
            Write(engine::LogLevel::Info, path.string() + " not exists");
            return engine::Promise<FlashUserData>::Rejected(
                std::make_exception_ptr(std::runtime_error(path.string() + " not exists")));
        }
        Write(engine::LogLevel::Info, path.string() + " exists");
        return engine::Promise<FlashUserData>::Resolved(Parse(path));
    } catch (const std::exception&) {
        Write(engine::LogLevel::Error, "exception while loading user.amf");
        return engine::Promise<FlashUserData>::Rejected(std::current_exception());
    }
}

void FlashUidGetter::RemoveUser()
{
    std::filesystem::path path;
    try {
        path = GetFileName();
    } catch (const std::invalid_argument& error) {
        Write(engine::LogLevel::Error, std::string(error.what()) + ", nothing deleted");
        return;
    }
    if (!Exists(path)) {
        return;
    }
    Write(engine::LogLevel::Info, "deleting " + path.string());
    std::error_code error;
    if (std::filesystem::remove(path, error)) {
        Write(engine::LogLevel::Info, path.string() + " deleted successfully");
    } else {
        Write(engine::LogLevel::Error, path.string() + " delete failed");
    }
}

std::filesystem::path FlashUidGetter::GetFileName()
{
    auto packageId = GameConsts::GetAppId();
    if (!IsPlainFolderName(packageId)) {
        throw std::invalid_argument("package id \"" + packageId + "\" is not a folder name");
    }
    return _appsDataFolder / packageId / packageId / "Local Store" / "user.amf";
}

FlashUidGetter::FlashUserData FlashUidGetter::Parse(const std::filesystem::path& path)
{
    AmfValue value = CAmf3Helper::GetObject(ReadAll(path));
    auto* object = std::get_if<std::shared_ptr<CNameObjDict>>(&value);
    if (object == nullptr || *object == nullptr) {
        throw std::runtime_error(path.string() + " holds no object");
    }
    return FlashUserData{(*object)->Str("uid"), (*object)->Str("auth_key")};
}
