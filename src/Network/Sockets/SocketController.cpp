/*
 * Keeps one TCP link to a push server usable across losses. Send, Subscribe and the reconnect path
 * go through Connect, whose pending promise is shared by callers that arrive during an attempt. A
 * successful attempt starts a poll that reads incoming frames, pings a quiet link and turns a loss
 * into SafeReconnect, which reports the cause and then connects and sends the listed channels
 * again. Handlers called on the way may destroy the controller, so several methods take a Guard
 * token beforehand and stop once it has expired.
 */
#include "Network/Sockets/SocketController.h"

#include "Core/GameTime.h"
#include "User/Sockets/UserSockets.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

void LogLine(engine::LogLevel level, const std::string& text)
{
    engine::Log::Write(level, text);
}

bool IsPong(const std::vector<std::uint8_t>& frame)
{
    const std::string_view pong = SocketController::PONG_ANSWER;
    // The four-iterator form compares lengths too, so neither "pon" nor "pongs" passes for the
    // answer.
    return std::equal(frame.begin(), frame.end(), pong.begin(), pong.end());
}

} // namespace

SocketController::SocketController(engine::NetworkPoller& poller, UserSocketSettings settings)
    : AbstractSocketController(std::move(settings)), _poller(poller)
{
    _pingInterval = UserSockets::PingInterval;
    // A negative interval turns pinging off. Zero leaves it on, with a ping due once the clock has
    // moved past the last one.
    _pingOn = _pingInterval >= 0;
}

SocketController::~SocketController()
{
    // Ends the poll stream while the members that PollStep uses still exist.
    _onUpdate.Dispose();
}

engine::Promise<void> SocketController::Connect()
{
    // Two sends on a dead link therefore open one socket and wait for the same result.
    if (_connectingPromise) {
        return *_connectingPromise;
    }
    if (IsConnected()) {
        return engine::Promise<void>::Resolved();
    }
    LogLine(engine::LogLevel::Debug, std::string(TAG) + " Start connect " + HostAndPort());
    engine::Promise<void> promise;
    // Stored before the port check because OnAttemptFailed dereferences it. Copies share one
    // outcome: settling the stored promise settles the one returned here.
    _connectingPromise = promise;
    // A frame cut off by the old link must not swallow the first bytes of the new one.
    _reader.Reset();
    _socketConnection = std::make_unique<engine::TcpSocket>(_poller);
    // The range is tested before the cast, which would otherwise wrap 65536 to port 0.
    if (Settings.Port < 0 || Settings.Port > std::numeric_limits<std::uint16_t>::max()) {
        OnAttemptFailed();
        return promise;
    }
    // Kept for comparison and not dereferenced. A result that arrives after the member was closed
    // or replaced belongs to an old client and is ignored.
    const engine::TcpSocket* client = _socketConnection.get();
    _socketConnection->Connect(Settings.Host, static_cast<std::uint16_t>(Settings.Port), CONNECT_TIMEOUT)
        .Then(Guard().Wrap([this, client] {
            if (client == _socketConnection.get()) {
                OnAttemptSucceeded();
            }
        }),
            Guard().Wrap([this, client](const std::exception_ptr&) {
                if (client == _socketConnection.get()) {
                    OnAttemptFailed();
                }
            }));
    return promise;
}

bool SocketController::IsConnected()
{
    _isConnected = _socketConnection && _socketConnection->IsConnected();
    return _isConnected;
}

engine::Promise<void> SocketController::Send(const std::string& text) { return Send(text, 1); }

engine::Promise<void> SocketController::Send(const std::string& text, int attempt)
{
    if (IsConnected()) {
        return Write(text, attempt);
    }
    // If the controller is gone by the time the link is up, the chain ends as resolved with
    // nothing written.
    auto alive = Guard().Token();
    return Connect().Then([this, alive, text, attempt] {
        return alive.expired() ? engine::Promise<void>::Resolved() : Write(text, attempt);
    });
}

engine::Promise<void> SocketController::SendAgain(const std::string& text, int attempt)
{
    // The attempt number is that of the write that just failed. With a limit of 3, failures of
    // attempts 1 and 2 lead to writes 2 and 3, and a failure of attempt 3 rejects.
    if (attempt >= MAX_SEND_ATTEMPTS) {
        LogLine(engine::LogLevel::Warning, std::string(TAG) + " Not sent after " + std::to_string(attempt) +
                                               " attempts: " + text);
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("push channel: the text could not be written")));
    }
    return Send(text, attempt + 1);
}

bool SocketController::IsConnectedToChannel(const std::string& channelName, const std::string& channelPool) const
{
    return IsListed({channelName, channelPool});
}

void SocketController::CheckConnection()
{
    if (!IsConnected()) {
        SafeReconnect(DISCONNECT_CHECK_CONNECTION, 0);
    }
}

void SocketController::Disconnect()
{
    // Stopped first, so that no poll step takes the closed link for a loss and reconnects.
    StopPoll();
    if (!_socketConnection || !_socketConnection->IsConnected()) {
        return;
    }
    // Iterates over a copy because Unsubscribe can erase from _channels, which would invalidate
    // the loop's iterators.
    const auto channels = _channels;
    for (const auto& [name, pool] : channels) {
        Unsubscribe(name, pool);
    }
    _channels.clear();
    _isConnected = false;
    CloseClient();
    OnDisconnected(DISCONNECT_END);
}

// Sends the command one frame after the link is up, then lists the channel so that later
// reconnects repeat it. A channel already listed is sent again but gets no second entry.
void SocketController::Subscribe(const std::string& channelName, const std::string& poolName)
{
    Connect().Then(Guard().Wrap([this, channelName, poolName] {
        engine::Waits::NextFrame().Then(Guard().Wrap([this, channelName, poolName] {
            SendSubscribeLine(channelName);
            if (!IsListed({channelName, poolName})) {
                _channels.emplace_back(channelName, poolName);
            }
        }));
    }));
}

void SocketController::Subscribe(const std::vector<std::string>& channelNames, const std::string& pool)
{
    for (const auto& name : channelNames) {
        Subscribe(name, pool);
    }
}

void SocketController::Unsubscribe(const std::string& channelName, const std::string& pool)
{
    const Channel channel{channelName, pool};
    if (!IsListed(channel)) {
        return;
    }
    if (!IsConnected()) {
        // Nothing to tell a server that is not there, but the next reconnect
        // must not subscribe the channel again.
        Remove(channel);
        return;
    }
    // The entry leaves the list once the line has been written, not when the call is made.
    Send(COMMAND_UNSUBSCRIBE + " " + channelName + "\r\n").Then(Guard().Wrap([this, channel] { Remove(channel); }));
}

void SocketController::Unsubscribe(const std::vector<std::string>& channelNames, const std::string& pool)
{
    for (const auto& name : channelNames) {
        Unsubscribe(name, pool);
    }
}

void SocketController::OnConnected()
{
    auto alive = Guard().Token();
    AbstractSocketController::OnConnected();
    if (alive.expired()) {
        return;
    }
    // Ends a stream left from an earlier link, so that one poll runs at a time.
    StopPoll();
    StartPoll();
}

void SocketController::OnAttemptSucceeded()
{
    // The ping interval counts from the moment of connecting, not from the last traffic of the
    // previous link.
    _lastPingTime = GameTime::Now();
    // Called for its side effect of refreshing _isConnected.
    IsConnected();
    LogLine(engine::LogLevel::Debug, std::string(TAG) + " Connected to " + HostAndPort());
    // The member is cleared before the promise settles, so that a continuation calling Connect
    // does not receive the finished attempt.
    auto promise = *_connectingPromise;
    _connectingPromise.reset();
    auto alive = Guard().Token();
    promise.Resolve();
    if (!alive.expired()) {
        OnConnected();
    }
}

void SocketController::OnAttemptFailed()
{
    LogLine(engine::LogLevel::Debug, std::string(TAG) + " Fail connect to " + HostAndPort());
    auto promise = *_connectingPromise;
    _connectingPromise.reset();
    auto alive = Guard().Token();
    // Waiters hear of the failure before OnDisconnected is raised, and either may end the
    // controller's life, hence the token between them.
    promise.Reject(std::make_exception_ptr(std::runtime_error(std::string(TAG) + " Fail connect to " + HostAndPort())));
    if (!alive.expired()) {
        OnDisconnected(DISCONNECT_FAIL);
    }
}

void SocketController::StartPoll()
{
    _onUpdate = engine::FrameStreams::Interval(POLL_SECONDS, Guard().Wrap([this] { PollStep(); }));
}

void SocketController::StopPoll()
{
    _onUpdate.Dispose();
}

// One poll step, run every half second, does at most one thing: reconnect, read, or handle the
// ping. A closed link with unread bytes is read first and reconnected on a later step.
void SocketController::PollStep()
{
    if (!IsConnected() && !HasData()) {
        SafeReconnect(DISCONNECT_NO_CONNECTED, RECONNECT_DELAY_SECONDS);
        return;
    }
    if (HasData()) {
        // Any traffic postpones the next ping, not just a pong.
        _lastPingTime = GameTime::Now();
        ReadFrames();
        return;
    }
    if (!_pingOn || !PingDeadlinePassed()) {
        return;
    }
    // The deadline has passed again with the pong still owed, so the link counts as dead. The flag
    // is cleared so that the new link does not inherit the debt.
    if (_waitingForPong) {
        _waitingForPong = false;
        SafeReconnect(DISCONNECT_PING, 0);
    } else {
        Ping();
    }
}

// Bytes that came before the peer closed are still read, as they were sent.
bool SocketController::HasData() const
{
    return _socketConnection && _socketConnection->Available() > 0;
}

// Passes on each complete frame, pongs included. The frames are held in a local, so the loop can
// stop without touching a member if a handler destroys the controller.
void SocketController::ReadFrames()
{
    const auto bytes = _socketConnection->Read();
    auto result = _reader.Read(bytes);
    auto alive = Guard().Token();
    for (const auto& frame : result.Frames) {
        if (IsPong(frame)) {
            _waitingForPong = false;
        }
        OnDataBytesReceived(frame);
        if (alive.expired()) {
            return;
        }
    }
    // Frames read before the bad length have been delivered by now. Where the next frame starts is
    // unknown, so reading can resume only on a new link.
    if (result.BadLength) {
        LogLine(engine::LogLevel::Warning, std::string(TAG) + " A frame length is not a number; reconnecting");
        SafeReconnect(DISCONNECT_BAD_FRAME, RECONNECT_DELAY_SECONDS);
    }
}

void SocketController::Ping()
{
    Connect().Then(Guard().Wrap([this] {
        Send(PING_COMMAND).Then(Guard().Wrap([this] {
            // Set after the write completes, which gives the pong a full interval from then on.
            _lastPingTime = GameTime::Now();
            _waitingForPong = true;
        }));
    }));
}

bool SocketController::PingDeadlinePassed() const
{
    // The comparison is strict: with an interval of 60 and a last time of 1000, the deadline has
    // not passed at 1060 but has at 1061.
    return GameTime::Now() > _lastPingTime + _pingInterval;
}

// Closes a live link, reports the cause, then reconnects. A client that is still connecting is
// left alone, so the Connect that follows joins its attempt.
void SocketController::SafeReconnect(const std::string& cause, int delaySeconds)
{
    if (_socketConnection && _socketConnection->IsConnected()) {
        _isConnected = false;
        CloseClient();
    }
    auto alive = Guard().Token();
    SafeDisconnect(cause);
    if (!alive.expired()) {
        Reconnect(delaySeconds);
    }
}

void SocketController::SafeDisconnect(const std::string& cause)
{
    StopPoll();
    OnDisconnected(cause);
}

void SocketController::Reconnect(int delaySeconds)
{
    if (delaySeconds <= 0) {
        LogLine(engine::LogLevel::Info, std::string(TAG) + " Trying reconnect to socket immediate");
        ConnectAndResubscribe();
        return;
    }
    LogLine(engine::LogLevel::Info,
        std::string(TAG) + " Trying reconnect to socket after " + std::to_string(delaySeconds) + " sec");
    ++_scheduledReconnects;
    engine::Waits::Seconds(static_cast<float>(delaySeconds)).Then(Guard().Wrap([this] {
        // Lowered before connecting, so that a failure of this attempt finds 0 and may schedule
        // the next. Left at 1, it would end the retries.
        --_scheduledReconnects;
        ConnectAndResubscribe();
    }));
}

// A failed reconnect is tried again while channels are wanted, so a server that
// is down for longer than one delay does not leave the channels dead for good.
void SocketController::ConnectAndResubscribe()
{
    Connect().Then(Guard().Wrap([this] {
        // A copy, since sending can raise events whose handlers change the channel list.
        const auto channels = _channels;
        for (const auto& channel : channels) {
            SendSubscribeLine(channel.first);
        }
    }),
        Guard().Wrap([this](const std::exception_ptr&) {
            // Several callers can fail on one shared attempt. The first schedules a retry and
            // raises the count to 1, and the others then add none.
            if (!_channels.empty() && _scheduledReconnects == 0) {
                Reconnect(RECONNECT_DELAY_SECONDS);
            }
        }));
}

// Writes still queued on the client are dropped with it: the link is ended on
// purpose, and whatever they carried is sent again after a reconnect.
void SocketController::CloseClient()
{
    // Moving the pointer out empties the member before Close runs, so write failures raised by
    // closing no longer match it in OnWriteFailed. Callers make sure that a client exists.
    const auto client = std::move(_socketConnection);
    client->Close();
}

engine::Promise<void> SocketController::Write(const std::string& text, int attempt)
{
    LogLine(engine::LogLevel::Info, std::string(TAG) + " Trying send: " + text);
    if (!_socketConnection || !_socketConnection->IsConnected()) {
        auto alive = Guard().Token();
        // SendAgain connects at once if attempts remain. The reconnect scheduled here then finds
        // that link or joins its attempt, and sends the subscribe lines.
        SafeReconnect(DISCONNECT_CAN_WRITE, RECONNECT_DELAY_SECONDS);
        return alive.expired() ? engine::Promise<void>::Resolved() : SendAgain(text, attempt);
    }
    LogLine(engine::LogLevel::Info, std::string(TAG) + " >> " + text);
    const engine::TcpSocket* client = _socketConnection.get();
    auto alive = Guard().Token();
    return _socketConnection->Write(text).Then([] {},
        [this, alive, client, text, attempt](const std::exception_ptr& error) {
            return alive.expired() ? engine::Promise<void>::Resolved() : OnWriteFailed(client, text, attempt, error);
        });
}

engine::Promise<void> SocketController::OnWriteFailed(
    const engine::TcpSocket* client, const std::string& text, int attempt, const std::exception_ptr& error)
{
    // The link was closed on purpose while the write was pending, so this counts as neither a loss
    // nor an attempt.
    if (client != _socketConnection.get()) {
        LogLine(engine::LogLevel::Info, std::string(TAG) + " Not sent, the link was closed: " + text);
        return engine::Promise<void>::Resolved();
    }
    LogLine(engine::LogLevel::Warning, std::string(TAG) + " Socket exception: " + engine::DescribeException(error));
    auto alive = Guard().Token();
    SafeDisconnect(DISCONNECT_SEND_SOCKET);
    return alive.expired() ? engine::Promise<void>::Resolved() : SendAgain(text, attempt);
}

void SocketController::SendSubscribeLine(const std::string& channelName)
{
    Send(COMMAND_SUBSCRIBE + " " + channelName + "\r\n");
}

bool SocketController::IsListed(const Channel& channel) const
{
    // Name and pool must both match, so one name in two pools makes two entries.
    return std::find(_channels.begin(), _channels.end(), channel) != _channels.end();
}

void SocketController::Remove(const Channel& channel)
{
    const auto found = std::find(_channels.begin(), _channels.end(), channel);
    if (found != _channels.end()) {
        _channels.erase(found);
    }
}

std::string SocketController::HostAndPort() const
{
    return Settings.Host + ":" + std::to_string(Settings.Port);
}
