#include "backends/sdl/FailureBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/core/Strings.h"

namespace sdl {
namespace {

/// The box is as wide as its longest line, and breaks none by itself.
constexpr size_t kLongestLine = 64;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

std::string Wrapped(const std::string& text) {
  std::string wrapped;
  size_t lineLength = 0;
  for (const std::string& word : Split(text, " ")) {
    if (lineLength > 0 && lineLength + 1 + word.size() > kLongestLine) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
  }
  return wrapped;
}

/// Ends the box's whole group: the box may be drawn by a process that SDL starts for it.
void EndTheGroup(int) { kill(0, SIGKILL); }

void Show(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace

void ShowFailure(const std::string& title, std::string_view lead, std::string_view reason) {
  // Without a display the box would not show, and the error output has said it all already.
  if (IsSet("KORVEL_NO_MESSAGE_BOX") || !(IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))) return;
  const std::string text = Wrapped(std::string(lead) + " " + std::string(reason));

  // SDL may draw the box from a process of its own, which a stopped game would leave on the screen. So
  // the box is shown from a group of its own, which the system tells when the game ends, however it
  // ends, and which then ends all its members.
  const pid_t game = getpid();
  const pid_t box = fork();
  if (box < 0) return Show(title, text);
  if (box == 0) {
    setpgid(0, 0);
    std::signal(SIGTERM, EndTheGroup);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have ended before the box asked to be told.
    if (getppid() != game) _exit(EXIT_FAILURE);
    Show(title, text);
    _exit(EXIT_SUCCESS);
  }
  while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace sdl
