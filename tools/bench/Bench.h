// The benchmark's three parts. Each starts the shipped game afresh, and takes a ratio's two sides in one run.
#pragma once

#include <cmath>
#include <string>
#include <vector>

struct Figure {
  enum class Bar { AtMost, AtLeast };

  std::string name;
  /// One from each repetition within the run. The figure is their median, so that one slow moment of a
  /// shared machine moves it no more than one reading.
  std::vector<double> readings;
  Bar kind;
  double bar;
  /// What lies behind the value, for whoever has to improve it.
  std::string remark;
  /// A value below this cannot be true: the yardstick that it is measured by is wrong.
  double least = -INFINITY;

  double Value() const;
  double Lowest() const;
  double Highest() const;
  bool IsPossible() const { return Value() >= least; }
  bool MeetsBar() const { return IsPossible() && (kind == Bar::AtMost ? Value() <= bar : Value() >= bar); }
};

/// The middle one, or the mean of the two in the middle.
double Median(std::vector<double> values);

/// Plays every level without drawing. Its memory figures are the process's, so it must run first.
std::vector<Figure> MeasureLevels();
/// Fills a level with hundreds of walking animals.
std::vector<Figure> MeasureAnimals();
/// Draws the level with the most triangles in view.
std::vector<Figure> MeasureFrame();
