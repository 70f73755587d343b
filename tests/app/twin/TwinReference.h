// The fingerprints of a twin run level by level, how two runs are told apart, and the reference that is
// kept of them in the repository.
//
// Two runs are compared frame by frame. The reference keeps only one fingerprint in every
// `kReferenceStride` frames and the last of each level, which is enough to tell within a second where a
// run has left it, and small enough to read in a diff.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TwinLevel {
  /// Once the level has ended.
  uint64_t end = 0;
  /// After each of its frames.
  std::vector<uint64_t> frames;
};
using TwinRun = std::vector<TwinLevel>;

inline constexpr size_t kReferenceStride = 60;

struct ReferenceLevel {
  uint64_t end = 0;
  size_t frameCount = 0;
  /// A frame, counted from 1, and the fingerprint after it.
  std::vector<std::pair<size_t, uint64_t>> samples;
};
using Reference = std::vector<ReferenceLevel>;

/// Set, the twin-run test rewrites the reference instead of comparing with it.
inline constexpr const char* kRewriteReference = "KORVEL_REWRITE_TWIN_REFERENCE";
inline constexpr const char* kReferenceFile = KORVEL_TWIN_REFERENCE;

/// Where the two first part, in words; empty when they agree.
std::string FirstParting(const TwinRun& one, const TwinRun& other);
Reference Summarise(const TwinRun& run);
/// Where `run` first leaves the reference, in words; empty when it keeps to it.
std::string PartingFromReference(const Reference& reference, const TwinRun& run);

/// Throws when the file cannot be read or is not a reference.
Reference ReadReference(const std::filesystem::path& file);
void WriteReference(const std::filesystem::path& file, const TwinRun& run);
