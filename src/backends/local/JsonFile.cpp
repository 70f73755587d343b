#include "backends/local/JsonFile.h"

#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace local {
namespace {

using Json = nlohmann::json;

/// Writing JSON out again recurses, so a file cannot be allowed to nest without end: this many levels
/// may lie below the outermost object.
constexpr int kDeepest = 16;

/// Looks through a text once, keeping nothing but how deep it is, and stops at the first level too
/// many. Cheaper by far than the parser's own callback, whose cost grows with the square of a long
/// list of objects.
class DepthWatch : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return depth_++ <= kDeepest; }
  bool end_object() override { return --depth_, true; }
  bool start_array(std::size_t) override { return depth_++ <= kDeepest; }
  bool end_array() override { return --depth_, true; }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  /// Of the object or list that comes next, counted from the outermost at nought.
  int depth_ = 0;
};

}  // namespace

std::optional<Json> ReadJsonFile(std::string_view name) {
  const auto path = Application::DataFolder() / name;
  if (std::error_code error; !std::filesystem::exists(Files::Reach(path), error)) return Json::object();
  const auto text = Files::Read(path);
  if (!text) return std::nullopt;

  DepthWatch watch;
  if (!Json::sax_parse(*text, &watch, Json::input_format_t::json, /*strict=*/true,
                       /*ignore_comments=*/false)) {
    return std::nullopt;
  }
  Json object = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;
  return object;
}

bool WriteJsonFile(std::string_view name, const Json& object) {
  const auto path = Application::DataFolder() / name;
  const std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  auto error = Files::WriteReadable(path, text);
  if (error && Prefs::MadeRoom(error)) error = Files::WriteReadable(path, text);
  if (error) {
    Log::Error("{} could not be written: {}", path.string(), error.message());
    Prefs::CountFailedSave();
  }
  return !error;
}

}  // namespace local
