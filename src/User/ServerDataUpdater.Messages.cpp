/*
 * Turns two parts of a server answer into actions: a forced change of account and a message. A
 * message whose first word begins with a slash is a command: it is split into words, its arguments
 * are regrouped by quotes, and RunCommand carries it out. Any other message goes to a window with
 * an OK button. Both routes to a new account end in OnForceChangeUid and return false, which stops
 * the remaining steps of Update.
 */
#include "User/ServerDataUpdater.h"

#include "Game.h"
#include "GameReloader.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/RateUs/RateUsController.h"
#include "UI/Screens/InfoScreen.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string_view>

namespace {

constexpr std::string_view FORCE_CHANGE_UID = "forcechangeuid";
constexpr std::string_view INSTALL_REF = "installref";
constexpr std::string_view RATE_US = "rateus";

// N separators give N + 1 parts, empty ones included: "a  b" split at a space gives "a", "" and
// "b". The result holds at least one part even for empty text, so callers may use front() without
// a check.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string Join(const std::vector<std::string>& words, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < words.size(); ++i) {
        joined += (i > from ? " " : "") + words[i];
    }
    return joined;
}

// Text in double quotes is one argument, spaces included; outside quotes every
// word is one.
std::vector<std::string> CommandArguments(const std::vector<std::string>& words)
{
    std::vector<std::string> arguments;
    // Splitting at the quote puts quoted text at odd indexes. For /forcechangeuid "u 1" key the
    // joined text is "u 1" key, the pieces are an empty one, u 1 and key with a leading space, and
    // the arguments become u 1 and key. An opening quote without a closing one takes the rest of
    // the text as one argument.
    const auto pieces = Split(Join(words, 1), '"');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1) {
            if (!pieces[i].empty()) {
                arguments.push_back(pieces[i]);
            }
            continue;
        }
        for (std::string& word : Split(pieces[i], ' ')) {
            if (!word.empty()) {
                arguments.push_back(std::move(word));
            }
        }
    }
    return arguments;
}

void ShowMessage(const BaseApiResponse& response)
{
    // A message that arrives before the game is loaded is dropped, not kept for later.
    if (!Game::IsLoaded.Value() || (!response.Message && !response.MessageKey)) {
        return;
    }
    // Ready text wins over a key; only the key goes through localisation.
    std::string text = response.Message ? *response.Message : Game::Localize(*response.MessageKey);
    if (InfoScreen* screen = InfoScreen::Of(Game::Localize("attention"), std::move(text), true, false, false)) {
        screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    }
}

} // namespace

bool ServerDataUpdater::ApplyForceChangeUid(const BaseApiResponse& response)
{
    const auto& change = response.ForceChangeUid;
    if (!change || !change->uid || !change->auth_key) {
        return true;
    }
    OnForceChangeUid(*change->uid, *change->auth_key);
    return false;
}

bool ServerDataUpdater::ApplyMessage(const BaseApiResponse& response)
{
    if (response.Message) {
        const auto words = Split(*response.Message, ' ');
        // Text with a leading slash never reaches the window, even when the command is unknown.
        if (!words.front().empty() && words.front().front() == '/') {
            auto arguments = words.size() > 1 ? CommandArguments(words) : std::vector<std::string>{};
            return RunCommand(words.front().substr(1), arguments);
        }
    }
    ShowMessage(response);
    return true;
}

bool ServerDataUpdater::RunCommand(const std::string& command, const std::vector<std::string>& arguments)
{
    // Names must match exactly. A known command with too few arguments falls through to the final
    // return, does nothing and lets the answer continue.
    if (command == FORCE_CHANGE_UID && arguments.size() >= 2) {
        OnForceChangeUid(arguments[0], arguments[1]);
        return false;
    }
    if (command == INSTALL_REF && !arguments.empty()) {
        PlatformMobile::PassInstallRef(arguments[0]);
        return true;
    }
    if (command == RATE_US) {
        if (RateUsController* rateUs = Game::RateUs()) {
            rateUs->ShowRateUs();
        }
    }
    return true;
}

void ServerDataUpdater::OnForceChangeUid(const std::string& uid, const std::string& authKey)
{
    // The credentials themselves never reach the log.
    engine::Log::Write(engine::LogLevel::Info, "[ServerDataUpdater] Forced change of account");
    // The new credentials are registered before the reload starts, so that the reload finds them
    // in place.
    if (Game::User->RegisterData != nullptr) {
        Game::User->RegisterData->Register(uid, authKey);
    }
    GameReloader::Reload(true, true).Done();
}
