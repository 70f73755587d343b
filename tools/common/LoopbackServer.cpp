/*
 * Holds a loopback port and, in the two answering manners, serves one client at a time with a
 * fixed reply, from a thread that the destructor ends.
 */
#include "tools/common/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

LoopbackServer::LoopbackServer(Manner manner) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at 0, so bind picks a free one and getsockname writes it back here for the
  // URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof(address);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // A port that is held but not listened on refuses; one that is listened on but never served hangs.
  const bool ready = bind(socket_, generic, length) == 0 && getsockname(socket_, generic, &length) == 0 &&
                     (manner == Manner::Refuses || listen(socket_, SOMAXCONN) == 0);
  if (!ready) {
    // Read before close, which may overwrite errno.
    const std::error_code error(errno, std::generic_category());
    close(socket_);
    throw std::system_error(error, "no port on loopback");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  if (manner == Manner::Answers) thread_ = std::thread([this] { Serve("200 OK"); });
  if (manner == Manner::AnswersWithError) thread_ = std::thread([this] { Serve("503 Service Unavailable"); });
}

LoopbackServer::~LoopbackServer() {
  // Makes the blocked accept fail, which ends Serve's loop; without it the join would wait for
  // ever.
  shutdown(socket_, SHUT_RDWR);
  if (thread_.joinable()) thread_.join();
  close(socket_);
}

void LoopbackServer::Serve(const std::string& status) const {
  const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
  for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
    char request[1024];
    // MSG_NOSIGNAL keeps a client that left early from ending the process with SIGPIPE.
    if (recv(client, request, sizeof(request), 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }
}
