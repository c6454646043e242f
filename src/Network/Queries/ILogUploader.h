#pragma once
// The log uploads of a request manager, as the logger hands its texts over. The
// request manager adds the player's query keys, compresses the text and sends
// it; the logger only builds the text.

#include <optional>
#include <string>

class ILogUploader {
public:
    virtual ~ILogUploader() = default;

    // To "gamelog.php" of the game's server.
    virtual void SendLog(const std::string& logText, const std::optional<std::string>& name) = 0;
    // To "crash_log.php" of the crash-report address.
    virtual void SendCrashLog(const std::string& logText, const std::optional<std::string>& name) = 0;
};
