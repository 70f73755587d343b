/*
 * Reduces a figure's readings to their median and extremes, leaving their order as it was.
 */
#include <algorithm>
#include <stdexcept>

#include "tools/bench/Bench.h"

double Median(std::vector<double> values) {
  if (values.empty()) throw std::logic_error("a median of nothing");
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  // The values 1, 2, 4 and 10 give 3, the mean of 2 and 4.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Figure::Value() const { return Median(readings); }

double Figure::Lowest() const { return std::ranges::min(readings); }

double Figure::Highest() const { return std::ranges::max(readings); }
