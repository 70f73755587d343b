#include "backends/sdl/FailureBox.h"

#include <SDL.h>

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

}  // namespace

void ShowFailure(const std::string& title, std::string_view lead, std::string_view reason) {
  // Without a display the box would not show, and the error output has said it all already.
  if (IsSet("KORVEL_NO_MESSAGE_BOX") || !(IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))) return;
  const std::string text = std::string(lead) + " " + std::string(reason);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr);
}

}  // namespace sdl
