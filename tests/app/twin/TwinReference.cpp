/*
 * Compares the frame hashes of two runs, or of one run and a shorter reference kept in a text
 * file. `Summarise` thins a run out to samples, and both `WriteReference` and
 * `PartingFromReference` go through it, so the file and the new run are sampled alike. The
 * comparing functions return a sentence about the first difference, or an empty string when there
 * is none.
 */
#include "tests/app/twin/TwinReference.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// `ReadReference` skips these lines by their `#`. The braces take `kReferenceStride`.
constexpr const char* kHeader =
    "# The fingerprints of the twin runs: seed 1, levels 1 to 3, one in every {} frames and the last of "
    "each\n"
    "# level. Rewritten by scripts/twin-reference.sh; a commit that moves them says why.\n";

}  // namespace

std::string FirstParting(const TwinRun& one, const TwinRun& other) {
  for (size_t level = 0; level < std::min(one.size(), other.size()); ++level) {
    const TwinLevel &a = one[level], &b = other[level];
    // Frames are compared before lengths and ends, so the message names the earliest sign of a
    // parting. Levels and frames are counted from 1 in messages and from 0 in the vectors.
    for (size_t frame = 0; frame < std::min(a.frames.size(), b.frames.size()); ++frame) {
      if (a.frames[frame] != b.frames[frame])
        return fmt::format("level {} parts at frame {}", level + 1, frame + 1);
    }
    if (a.frames.size() != b.frames.size()) {
      return fmt::format("level {} lasts {} frames in one run and {} in the other", level + 1,
                         a.frames.size(), b.frames.size());
    }
    if (a.end != b.end) {
      return fmt::format("level {} parts at its end: the hub's counters, the coins or the saves", level + 1);
    }
  }
  if (one.size() != other.size())
    return fmt::format("one run plays {} levels and the other {}", one.size(), other.size());
  return "";
}

Reference Summarise(const TwinRun& run) {
  Reference reference;
  for (const TwinLevel& level : run) {
    ReferenceLevel& kept = reference.emplace_back(ReferenceLevel{level.end, level.frames.size(), {}});
    // Frames count from 1 here. With a stride of 10, a level of 25 frames keeps frames 10, 20 and,
    // through the step below, 25; one of 20 frames keeps 10 and 20, and its last is not added
    // twice.
    for (size_t frame = kReferenceStride; frame <= level.frames.size(); frame += kReferenceStride)
      kept.samples.emplace_back(frame, level.frames[frame - 1]);
    if (!level.frames.empty() && level.frames.size() % kReferenceStride != 0)
      kept.samples.emplace_back(level.frames.size(), level.frames.back());
  }
  return reference;
}

std::string PartingFromReference(const Reference& reference, const TwinRun& run) {
  const Reference now = Summarise(run);
  for (size_t level = 0; level < std::min(reference.size(), now.size()); ++level) {
    const ReferenceLevel &kept = reference[level], &seen = now[level];
    // The last sampled frame at which both sides were the same. If the stride is 10 and the hashes
    // agree at 10 but not at 20, the parting lies between frames 11 and 20.
    size_t agreed = 0;
    for (size_t i = 0; i < std::min(kept.samples.size(), seen.samples.size()); ++i) {
      const auto [frame, hash] = seen.samples[i];
      // The samples stop lining up when the levels differ in length, as with last frames 25 and
      // 28; the check of the frame counts below then reports it.
      if (frame != kept.samples[i].first) break;
      if (hash != kept.samples[i].second) {
        return fmt::format("level {} parts from the reference between frames {} and {}", level + 1,
                           agreed + 1, frame);
      }
      agreed = frame;
    }
    if (kept.frameCount != seen.frameCount) {
      return fmt::format("level {} lasts {} frames, and {} in the reference", level + 1, seen.frameCount,
                         kept.frameCount);
    }
    if (kept.end != seen.end) {
      return fmt::format(
          "level {} parts from the reference at its end: the hub's counters, the coins or the saves",
          level + 1);
    }
  }
  if (reference.size() != now.size())
    return fmt::format("the run plays {} levels and the reference {}", now.size(), reference.size());
  return "";
}

Reference ReadReference(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  Reference reference;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "level") {
      int number = 0;
      ReferenceLevel level;
      // Reads a line such as `level 1 end 00000000000000ff frames 25`. The number and the words
      // between are read over without a check, so the order of the lines alone decides which level
      // is which. Only the hash is hexadecimal, hence the switch back to `std::dec`.
      words >> number >> word >> std::hex >> level.end >> std::dec >> word >> level.frameCount;
      reference.push_back(level);
    } else {
      size_t frame = std::stoul(word);
      uint64_t hash = 0;
      words >> std::hex >> hash;
      // A sample belongs to the level line above it, so there must be one.
      if (reference.empty()) throw std::runtime_error(file.string() + " has a frame before any level");
      reference.back().samples.emplace_back(frame, hash);
    }
    // Catches a value that is absent or malformed in either kind of line.
    if (words.fail()) throw std::runtime_error(file.string() + " cannot be read at: " + line);
  }
  return reference;
}

void WriteReference(const std::filesystem::path& file, const TwinRun& run) {
  std::ofstream out(file);
  out << fmt::format(kHeader, kReferenceStride);
  const Reference reference = Summarise(run);
  for (size_t level = 0; level < reference.size(); ++level) {
    const ReferenceLevel& kept = reference[level];
    // Sixteen digits with leading zeros, the full width of a 64-bit hash, keep the columns even.
    out << fmt::format("level {} end {:016x} frames {}\n", level + 1, kept.end, kept.frameCount);
    for (const auto& [frame, hash] : kept.samples) out << fmt::format("{} {:016x}\n", frame, hash);
  }
  // Flushing first brings out errors in text that is still buffered; in the stream's destructor
  // they would pass unnoticed.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}
