/*
 * Logs each address and appends it to one list per process, which Opened exposes by reference and
 * Clear empties.
 */
#include "Platform/SystemBrowser.h"

#include "GameLogger.h"

namespace {

// Built on first use, so it is ready whenever it is asked for.
std::vector<std::string>& OpenedAddresses()
{
    static std::vector<std::string> opened;
    return opened;
}

} // namespace

void SystemBrowser::OpenURL(const std::string& url)
{
    GameLogger::info("[SystemBrowser] Open " + url);
    OpenedAddresses().push_back(url);
}

const std::vector<std::string>& SystemBrowser::Opened() { return OpenedAddresses(); }

void SystemBrowser::Clear() { OpenedAddresses().clear(); }
