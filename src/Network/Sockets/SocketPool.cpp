/*
 * Serves a changing set of channels over WebSocket connections whose address fixes the set. Each
 * change makes UpdateSocket open a next socket, and OnOpened promotes it to current and retires
 * the one before, so messages keep coming during the switch. Retired sockets wait in a closing
 * list until their close event. OnClosed tells a retired socket from a serving one and schedules a
 * replacement when a serving one is lost. Sockets are matched by id, because an event may come
 * from one that has already been replaced.
 */
#include "Network/Sockets/SocketPool.h"

#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/CredentialMask.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

bool IsConnectingOrOpen(const engine::WebSocketClient& socket)
{
    const auto state = socket.State();
    return state == engine::WebSocketState::Connecting || state == engine::WebSocketState::Open;
}

// Cuts a socket off from the pool, so that its later events can neither promote it nor trigger a
// replacement.
void Detach(engine::WebSocketClient& socket)
{
    socket.OnOpen.Clear();
    socket.OnMessage.Clear();
    socket.OnError.Clear();
    socket.OnClose.Clear();
}

} // namespace

SocketPool::SocketPool(engine::NetworkPoller& poller, std::string webSocketUrl, std::string poolName)
    : _poller(poller), _poolName(std::move(poolName)), _webSocketUrl(std::move(webSocketUrl))
{
}

// Members are destroyed in reverse order, so _guard goes before the sockets, and the wrapped
// handlers are already disabled when the clients are torn down.
SocketPool::~SocketPool() = default;

void SocketPool::Subscribe(const std::string& channelName)
{
    if (ContainsChannel(channelName)) {
        return;
    }
    // An empty list means the pool is about to open, so this is logged for the first channel and
    // not for later ones.
    if (_channels.empty()) {
        engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket pool " + _poolName + " opened");
        ServerLogs::SocketConnect();
    }
    _channels.push_back(channelName);
    UpdateSocket();
}

void SocketPool::Subscribe(const std::vector<std::string>& channelNames)
{
    if (_channels.empty() && !channelNames.empty()) {
        engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket pool " + _poolName + " opened");
        ServerLogs::SocketConnect();
    }
    // A batch costs one new connection at most. Subscribing a, b, b to an empty pool stores a and
    // b, since the check also sees names added earlier in the loop, and opens one socket for both.
    bool added = false;
    for (const auto& name : channelNames) {
        if (!ContainsChannel(name)) {
            _channels.push_back(name);
            added = true;
        }
    }
    if (added) {
        UpdateSocket();
    }
}

void SocketPool::Unsubscribe(const std::string& channelName)
{
    if (ContainsChannel(channelName)) {
        std::erase(_channels, channelName);
        UpdateSocket();
    }
}

void SocketPool::Unsubscribe(const std::vector<std::string>& channelNames)
{
    bool removed = false;
    for (const auto& name : channelNames) {
        // The erase stands on the left of the || so that it runs for each name. With removed
        // first, the names after the first hit would be skipped.
        removed = std::erase(_channels, name) > 0 || removed;
    }
    if (removed) {
        UpdateSocket();
    }
}

bool SocketPool::ContainsChannel(const std::string& channelName) const
{
    return std::find(_channels.begin(), _channels.end(), channelName) != _channels.end();
}

void SocketPool::Dispose()
{
    // Cleared before closing: with no channels left, OnClosed does not replace a socket that
    // closes normally, and a replacement already scheduled ends in StopSockets.
    _channels.clear();
    for (Socket* socket : {&_currentSocket, &_nextSocket}) {
        if (*socket && IsConnectingOrOpen(**socket)) {
            (*socket)->Close(engine::WebSocketClient::NormalClosure);
        }
    }
}

// Opens a connection for the present channel list. With a, b being served and c added, the next
// socket asks for a,b,c while the current one goes on with a,b.
void SocketPool::UpdateSocket()
{
    // A next socket that has not opened yet carries an outdated channel list in its address, so it
    // is dropped rather than promoted.
    if (_nextSocket) {
        RetireDetached(std::move(_nextSocket));
    }
    if (_channels.empty()) {
        StopSockets();
        return;
    }
    try {
        auto socket = std::make_unique<engine::WebSocketClient>(_poller, Url());
        // Handlers are in place before Connect, so that no event is missed.
        Attach(*socket);
        socket->Connect();
        // Stored last: if the address is rejected with an exception, _nextSocket stays empty and
        // the current socket keeps serving.
        _nextSocket = std::move(socket);
    } catch (const std::invalid_argument& error) {
        engine::Log::Write(engine::LogLevel::Error, error.what());
    }
}

void SocketPool::StopSockets()
{
    if (_nextSocket) {
        RetireDetached(std::move(_nextSocket));
    }
    if (_currentSocket) {
        RetireDetached(std::move(_currentSocket));
    }
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket pool " + _poolName + " closed");
    ServerLogs::SocketDisconnect(-1);
}

void SocketPool::Attach(engine::WebSocketClient& socket)
{
    // Handlers capture the id by value and compare it later, so they hold no pointer to a client
    // that may be gone. OnOpen needs no id, because a next socket that gets replaced is detached
    // first.
    const int id = socket.Id();
    socket.OnOpen.Add(_guard.Wrap([this] { OnOpened(); }));
    socket.OnMessage.Add(_guard.Wrap([this, id](const std::string& message) { OnMessageReceived(id, message); }));
    socket.OnError.Add(_guard.Wrap([this, id](const std::string& message) { OnError(id, message); }));
    socket.OnClose.Add(_guard.Wrap([this, id](std::uint16_t code, const std::string&) { OnClosed(id, code); }));
}

// Takes ownership. A socket still closing is parked in _closingSockets, while one already closed
// is destroyed on return. Handlers stay attached, so a retired current socket still reports to
// OnMessageReceived and OnClosed.
void SocketPool::Retire(Socket socket)
{
    if (IsConnectingOrOpen(*socket)) {
        socket->Close(engine::WebSocketClient::NormalClosure);
    }
    if (socket->State() != engine::WebSocketState::Closed) {
        _closingSockets.push_back(std::move(socket));
    }
}

// Variant for sockets whose events no longer matter: the one handler left releases the client once
// it has closed.
void SocketPool::RetireDetached(Socket socket)
{
    Detach(*socket);
    const int id = socket->Id();
    socket->OnClose.Add(_guard.Wrap([this, id](std::uint16_t, const std::string&) { Forget(id); }));
    Retire(std::move(socket));
}

// Only called from the socket's own close event, after which the client may go.
void SocketPool::Forget(int id)
{
    std::erase_if(_closingSockets, [id](const Socket& socket) { return socket->Id() == id; });
}

std::string SocketPool::Url() const
{
    std::string url = _webSocketUrl;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // No comma before the first name: channels a and b append "a,b" to the base address.
        url += (i == 0 ? "" : ",") + _channels[i];
    }
    return url;
}

// The old socket is retired only now that its successor is open. It may already be closed, if the
// server ended it, and is then simply destroyed.
void SocketPool::OnOpened()
{
    if (_currentSocket) {
        Retire(std::move(_currentSocket));
    }
    _currentSocket = std::move(_nextSocket);
}

void SocketPool::OnMessageReceived(int id, const std::string& message)
{
    // A retired socket can still deliver while it closes. Its messages are dropped, and their text
    // is masked before it is logged.
    if (_currentSocket && _currentSocket->Id() == id) {
        engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " Message from socket with ID = " + std::to_string(id)
                + " in pool " + _poolName);
        OnMessage(message);
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + " Ignore message " + CredentialMask::Mask(message)
            + " from ID = " + std::to_string(id) + " in pool " + _poolName);
}

void SocketPool::OnError(int id, const std::string& message)
{
    engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + " WebSocket error. Socket ID = " + std::to_string(id)
            + ". Pool name = " + _poolName + ". Error message = " + message);
    // Only noted here. OnClosed looks the id up to tell a close after an error from an ordinary
    // one.
    _errorSockets.push_back(id);
}

// Sorts a close into three cases. A normal code leads to a replacement if the socket was serving,
// any other code without an error does the same with a warning, and a close after an error goes to
// ScheduleReplacement directly.
void SocketPool::OnClosed(int id, std::uint16_t closeCode)
{
    // Taken before Forget, which may destroy the socket that the address is read from.
    const bool wasServing = (_currentSocket && _currentSocket->Id() == id) || (_nextSocket && _nextSocket->Id() == id);
    const std::string url = UrlOf(id);
    const std::string head = std::string(TAG) + " " + std::to_string(engine::Time::FrameCount())
        + ": WebSocket with ID " + std::to_string(id) + " in pool " + _poolName + " closed";
    // An abnormal closure counts as an error even if no error event came first, so it takes the
    // error path below.
    if (closeCode == engine::WebSocketClient::AbnormalClosure && !IsErrorSocket(id)) {
        _errorSockets.push_back(id);
    } else if (closeCode == engine::WebSocketClient::NormalClosure) {
        engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket with ID " + std::to_string(id) + " in pool "
                + _poolName + " normal closed.");
        Forget(id);
        ReplaceServerClosed(id, wasServing);
        return;
    }
    Forget(id);
    if (!IsErrorSocket(id)) {
        engine::Log::Write(engine::LogLevel::Warning, head + ". CloseCode = " + std::to_string(closeCode));
        ReplaceServerClosed(id, wasServing);
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning,
        head + " after error. URL = " + url + ", CloseCode = " + std::to_string(closeCode));
    engine::Log::Write(engine::LogLevel::Error, std::string(TAG) + " WebSocket closed after error.");
    // The id is known to be listed here, so find cannot return end, which erase would not accept.
    _errorSockets.erase(std::find(_errorSockets.begin(), _errorSockets.end(), id));
    ScheduleReplacement(id, wasServing);
}

// The pool closes only sockets it no longer serves with, so a serving socket
// that closed was closed by the server: without a replacement pushes would
// stop silently while channels remain.
void SocketPool::ReplaceServerClosed(int id, bool wasServing)
{
    if (wasServing && !_channels.empty()) {
        ScheduleReplacement(id, wasServing);
    }
}

void SocketPool::ScheduleReplacement(int id, bool wasServing)
{
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket set reconnect after 5 seconds.");
    // wasServing is the answer from the time of the close, but UpdateSocket reads the channels
    // when the delay ends. A change made meanwhile is included, and an emptied list closes the
    // pool.
    engine::Waits::Seconds(RECONNECT_DELAY_SECONDS).Then(_guard.Wrap([this, id, wasServing] {
        ReconnectAfterError(id, wasServing);
    }));
}

void SocketPool::ReconnectAfterError(int id, bool wasServing)
{
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket start reconnecting socket with ID "
            + std::to_string(id) + " in pool " + _poolName + ".");
    // A retired socket that failed also gets this far, but its successor has taken over, so
    // nothing is opened.
    if (!wasServing) {
        return;
    }
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + " WebSocket reconnecting after failed socket with ID "
            + std::to_string(id) + " in pool " + _poolName + ".");
    UpdateSocket();
}

std::string SocketPool::UrlOf(int id) const
{
    // Either pointer may be null, hence the test before the id is read. An id found nowhere yields
    // an empty string.
    for (const Socket* socket : {&_currentSocket, &_nextSocket}) {
        if (*socket && (*socket)->Id() == id) {
            return (*socket)->Url();
        }
    }
    const auto closing = std::find_if(
        _closingSockets.begin(), _closingSockets.end(), [id](const Socket& socket) { return socket->Id() == id; });
    return closing == _closingSockets.end() ? std::string() : (*closing)->Url();
}

bool SocketPool::IsErrorSocket(int id) const
{
    return std::find(_errorSockets.begin(), _errorSockets.end(), id) != _errorSockets.end();
}
