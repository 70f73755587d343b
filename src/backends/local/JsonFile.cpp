#include "backends/local/JsonFile.h"

#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace local {

using Json = nlohmann::json;

std::optional<Json> ReadJsonFile(std::string_view name) {
  // Writing JSON out again recurses, so a file cannot be allowed to nest without end.
  constexpr int kDeepest = 16;

  const auto path = Application::DataFolder() / name;
  if (std::error_code error; !std::filesystem::exists(path, error)) return Json::object();
  const auto text = Files::Read(path);
  if (!text) return std::nullopt;

  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    return !(tooDeep |= depth > kDeepest);
  };
  Json object = Json::parse(*text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || !object.is_object()) return std::nullopt;
  return object;
}

bool WriteJsonFile(std::string_view name, const Json& object) {
  const auto path = Application::DataFolder() / name;
  const std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  auto error = Files::Write(path, text);
  if (error && Prefs::MadeRoom(error)) error = Files::Write(path, text);
  if (error) Log::Error("{} could not be written: {}", path.string(), error.message());
  return !error;
}

}  // namespace local
