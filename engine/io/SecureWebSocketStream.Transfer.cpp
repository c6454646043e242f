/*
 * Forwards reads and text writes on the TLS stream to beast_steps; the buffer and the text must
 * stay valid until done runs.
 */
#include "engine/io/SecureWebSocketStream.h"

#include "engine/io/BeastWebSocketSteps.h"

#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {

void SecureWebSocketStream::AsyncRead(boost::beast::flat_buffer& buffer, Done done)
{
    beast_steps::AsyncRead(_stream, buffer, std::move(done));
}

void SecureWebSocketStream::AsyncWriteText(boost::asio::const_buffer text, Done done)
{
    beast_steps::AsyncWriteText(_stream, text, std::move(done));
}

} // namespace engine
