#include "platform/time/DelayedCalls.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/core/Guard.h"
#include "platform/time/Time.h"

namespace DelayedCalls {
namespace {

struct Call {
  Ref<Tracked> owner;
  std::string name;
  std::function<void()> run;
};

/// By the time they are due, and then in the order they were added.
using Calls = std::multimap<double, Call>;

ClassWide<Calls> waiting;
/// This frame's calls, where an earlier one can still cancel a later one.
ClassWide<Calls> due;

auto Matching(const Tracked& owner, std::optional<std::string_view> name) {
  return [&owner, name](const Calls::value_type& entry) {
    return entry.second.owner.Get() == &owner && (!name || entry.second.name == *name);
  };
}

}  // namespace

void Add(Tracked& owner, std::string_view name, float seconds, std::function<void()> call) {
  waiting->emplace(Time::Now() + seconds, Call{owner, std::string(name), std::move(call)});
}

void Cancel(const Tracked& owner, std::optional<std::string_view> name) {
  std::erase_if(*waiting, Matching(owner, name));
  std::erase_if(*due, Matching(owner, name));
}

void RunDue() {
  while (!waiting->empty() && waiting->begin()->first <= Time::Now()) {
    due->insert(waiting->extract(waiting->begin()));
  }
  while (!due->empty()) {
    const Call call = std::move(due->extract(due->begin()).mapped());
    if (call.owner) Guard(call.owner.Get(), call.name, call.run);
  }
}

}  // namespace DelayedCalls
