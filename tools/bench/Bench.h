// The benchmark's three parts. Each starts the shipped game afresh, and takes a ratio's two sides in one run.
#pragma once

#include <string>
#include <vector>

struct Figure {
  enum class Bar { AtMost, AtLeast };

  std::string name;
  double value;
  Bar kind;
  double bar;
  /// What lies behind the value, for whoever has to improve it.
  std::string remark;

  bool MeetsBar() const { return kind == Bar::AtMost ? value <= bar : value >= bar; }
};

/// Plays every level without drawing. Its memory figures are the process's, so it must run first.
std::vector<Figure> MeasureLevels();
/// Fills a level with hundreds of walking animals.
std::vector<Figure> MeasureAnimals();
/// Draws the level with the most triangles in view.
std::vector<Figure> MeasureFrame();
