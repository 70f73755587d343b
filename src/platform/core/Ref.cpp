#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

/// Counters are reused but never freed, so a handle may look at its counter however late it is.
struct Generations {
  std::deque<uint64_t> all;
  std::vector<uint64_t*> unused;
};

Generations& TheGenerations() {
  static auto* generations = new Generations;
  return *generations;
}

}  // namespace

Tracked::Tracked() {
  auto& [all, unused] = TheGenerations();
  if (unused.empty()) unused.push_back(&all.emplace_back());
  generation_ = unused.back();
  unused.pop_back();
}

Tracked::~Tracked() {
  ++*generation_;
  TheGenerations().unused.push_back(generation_);
}

std::string Tracked::Describe() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : mangled;
}

void ThrowDeadRef() { throw DeadRef(); }
