// The members of one kind that a system visits every frame: the live cameras, the playing sounds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Checks.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"

/// A member holds a `Seat`, takes it when it becomes live and leaves it when it stops. Members are
/// visited in the order they sat down, and may come and go during a visit. `Purpose` tells apart two
/// rosters of one type.
template <class T, class Purpose = void>
class Roster {
 public:
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    void Take(T& member) {
      if (IsTaken()) return;
      table_->CloseGaps();
      index_ = table_->places.size();
      table_->places.push_back({&member, this});
    }

    void Leave() {
      if (!IsTaken()) return;
      table_->places[index_] = {};
      ++table_->gaps;
      index_ = kNone;
    }

    bool IsTaken() const { return index_ != kNone; }

   private:
    friend Roster;
    static constexpr size_t kNone = ~size_t{0};
    size_t index_ = kNone;
  };

  /// Calls `visit(T&)` for every member, also for those that sit down meanwhile.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    Table& table = *table_;
    if constexpr (kChecks) {
      if (const auto broken = FindBrokenSeat()) Log::Fault("A roster is out of order: {}", *broken);
    }
    table.CloseGaps();
    const Walk walk(table);
    for (size_t i = 0; i < table.places.size(); ++i) {
      // A visit reads its member from memory that the one before did not touch. Asking for the member a
      // few seats on now lets that wait overlap with this visit's work.
      if (i + kAhead < table.places.size()) Prefetch(table.places[i + kAhead].member);
      if (T* member = table.places[i].member) visit(*member);
    }
  }

  static size_t Count() { return table_->places.size() - table_->gaps; }

  /// What is wrong with the seating, if anything: every seat must know its own place, and the count of
  /// empty places must be right, or members are visited twice, skipped or left behind when they go.
  static std::optional<std::string> FindBrokenSeat() {
    const Table& table = *table_;
    size_t empty = 0;
    for (size_t i = 0; i < table.places.size(); ++i) {
      const Place& place = table.places[i];
      if (!place.member) {
        ++empty;
      } else if (!place.seat || place.seat->index_ != i) {
        return "the member in place " + std::to_string(i) + " has a seat that points elsewhere";
      }
    }
    if (empty != table.gaps) {
      return std::to_string(empty) + " places are empty, but " + std::to_string(table.gaps) + " are counted";
    }
    return std::nullopt;
  }

#ifdef KORVEL_CHECKS
  /// Puts the count of empty places off by `by`, as a slip in the bookkeeping would: for the test that the
  /// recount catches one. Only a build with checks has it.
  static void MiscountEmptyPlaces(ptrdiff_t by) { table_->gaps += by; }
#endif

 private:
  static constexpr size_t kAhead = 4;

  /// The first two cache lines of a member: where its own fields and its object's link sit.
  static void Prefetch(const T* member) {
    if (!member) return;
    __builtin_prefetch(member);
    __builtin_prefetch(reinterpret_cast<const char*>(member) + 64);
  }

  struct Place {
    T* member = nullptr;
    Seat* seat = nullptr;
  };

  struct Table {
    std::vector<Place> places;
    size_t gaps = 0;
    int walks = 0;

    void CloseGaps() {
      if (walks > 0 || gaps * 2 <= places.size()) return;
      std::erase_if(places, [](const Place& place) { return !place.member; });
      for (size_t i = 0; i < places.size(); ++i) places[i].seat->index_ = i;
      gaps = 0;
    }
  };

  struct Walk {
    explicit Walk(Table& walked) : table(walked) { ++table.walks; }
    ~Walk() { --table.walks; }
    Table& table;
  };

  static inline ClassWide<Table> table_;
};
