/*
 * Drives HTTP transfers and the event loop of the sockets from one call: Poll() first settles
 * finished transfers and passes what they showed to Reachability, then runs the handlers that are
 * ready on the io_context.
 */
#include "engine/io/NetworkPoller.h"

#include "engine/io/Reachability.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace engine {

struct NetworkPoller::Loop {
    boost::asio::io_context Context;
    // Keeps poll() working while no socket has work queued.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> KeepAlive =
        boost::asio::make_work_guard(Context);
};

NetworkPoller::NetworkPoller() : _loop(std::make_unique<Loop>()) {}

// Defined here, where Loop is a complete type, as the unique_ptr needs in order to delete it.
NetworkPoller::~NetworkPoller() = default;

boost::asio::io_context& NetworkPoller::IoContext()
{
    return _loop->Context;
}

void NetworkPoller::Poll()
{
    for (HttpReach reach : _http.Poll()) {
        if (reach == HttpReach::ServerReached) {
            Reachability::ReportReached();
        } else {
            Reachability::ReportNetworkDown();
        }
    }
    _loop->Context.poll();
}

} // namespace engine
