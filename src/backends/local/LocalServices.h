// Stand-ins for every outside service. They work for real, but on this computer alone.
#pragma once

#include <string>
#include <vector>

namespace local {

void InstallServices();
/// The files in the data folder that the services replace whole when they save.
std::vector<std::string> RecordFiles();

}  // namespace local
