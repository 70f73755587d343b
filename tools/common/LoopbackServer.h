// A real web server on loopback, for the connectivity probe to talk to.
#pragma once

#include <string>
#include <thread>

class LoopbackServer {
 public:
  enum class Manner { Answers, AnswersWithError, Refuses, Hangs };

  /// Takes a free port. Throws when there is none.
  explicit LoopbackServer(Manner manner = Manner::Answers);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  const std::string& Url() const { return url_; }

 private:
  void Serve(const std::string& status) const;

  int socket_;
  std::string url_;
  std::thread thread_;
};
