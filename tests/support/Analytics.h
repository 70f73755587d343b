// Reads back what the local analytics services have written in this run's data folder.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "backends/local/AnalyticsFile.h"
#include "platform/application/Application.h"
#include "platform/application/Files.h"
#include "platform/core/Strings.h"

/// The details of every event of that name, oldest first.
inline std::vector<nlohmann::ordered_json> AnalyticsEvents(std::string_view name) {
  std::vector<nlohmann::ordered_json> found;
  const auto text = Files::Read(Application::DataFolder() / local::AnalyticsFile::kName);
  for (const std::string& line : Split(text.value_or(""), "\n")) {
    if (line.empty()) continue;
    auto record = nlohmann::ordered_json::parse(line);
    if (record["event"] == std::string(name)) found.push_back(record["details"]);
  }
  return found;
}
