// Whether this build checks the engine's own bookkeeping as it goes.
//
// Some counts and links are kept by hand because walking for them every time would cost a frame its
// budget. A slip in one of them rarely shows as a wrong picture: an overcount only costs time. A build
// with checks on (the sanitizer build, and the optimised one that CMake's KORVEL_CHECKS gives) recounts them
// once a frame and logs a fault at the first that is off, which fails every test and tool that runs it.
#pragma once

#ifdef KORVEL_CHECKS
inline constexpr bool kChecks = true;
#else
inline constexpr bool kChecks = false;
#endif
