// Stand-ins for every outside service. They work for real, but on this computer alone.
#pragma once

namespace local {

void InstallServices();

}  // namespace local
