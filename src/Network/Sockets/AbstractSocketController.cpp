/*
 * Supplies the shared defaults of the controllers: the protected handlers pass what happens on the
 * link to the public events, and the connection check does nothing unless overridden.
 */
#include "Network/Sockets/AbstractSocketController.h"

#include <utility>

AbstractSocketController::AbstractSocketController(UserSocketSettings settings) : Settings(std::move(settings)) {}

std::string AbstractSocketController::ToString() const
{
    return Settings.ToString();
}

// Disconnect is pure here, so this runs the derived controller's version and must be called before
// destruction begins.
void AbstractSocketController::Dispose()
{
    Disconnect();
}

void AbstractSocketController::CheckConnection() {}

void AbstractSocketController::OnConnected()
{
    OnConnect(*this);
}

void AbstractSocketController::OnDisconnected(const std::string& message)
{
    OnDisconnect(*this, message);
}

void AbstractSocketController::OnDataBytesReceived(const std::vector<std::uint8_t>& bytes)
{
    OnDataBytesReceive(bytes);
}

void AbstractSocketController::OnDataStringReceived(const std::string& text)
{
    OnDataStringReceive(text);
}
