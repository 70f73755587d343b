/*
 * Runs tasks on each `Run` from two stores: posted ones, guarded by a mutex, and timed ones,
 * sorted by the real time they are due. Both go into one list, posted first, and the tick follows.
 */
#include "platform/services/MainQueue.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/ClassWide.h"
#include "platform/time/Time.h"

namespace MainQueue {
namespace {

using Task = std::function<void()>;

// Other threads post here, so this cannot be class-wide state; the engine clears it when it stops.
std::mutex postedMutex;
std::vector<Task> posted;

ClassWide<std::multimap<double, Task>> timed;
ClassWide<Event<>> tick;

std::vector<Task> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  // The lock is released before the tasks run, so a task may itself call `Post`; its new task
  // waits for the next `Run`.
  return std::exchange(posted, {});
}

}  // namespace

void Post(Task task) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(task));
}

void PostAfter(float seconds, Task task) { timed->emplace(Time::Real() + seconds, std::move(task)); }

Event<>& OnTick() { return *tick; }

void Run() {
  std::vector<Task> tasks = TakePosted();
  // Due tasks are gathered before the first one runs, so even a zero delay set by a task lasts
  // until the next `Run`.
  while (!timed->empty() && timed->begin()->first <= Time::Real()) {
    tasks.push_back(std::move(timed->extract(timed->begin()).mapped()));
  }
  for (const Task& task : tasks) Guard(nullptr, "a service's task", task);
  tick->Raise();
}

void Clear() { TakePosted(); }

}  // namespace MainQueue
