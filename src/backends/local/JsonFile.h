// The local services' records: JSON objects in the data folder.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace local {

/// An empty object for a file that is not there, and nothing for one that is unreadable or garbled.
std::optional<nlohmann::json> ReadJsonFile(std::string_view name);
/// False, with an error in the log, when it could not be written.
bool WriteJsonFile(std::string_view name, const nlohmann::json& object);

}  // namespace local
