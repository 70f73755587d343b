// The species.
#pragma once

namespace Korvel {

// Numbers the species without gaps from 0, so that the count below follows from the last one:
// WHITE_WOLF is 24, which makes 25.
enum class AnimalName {
  AXIS_DEER,
  BEAR_RARE,
  BENGAL_TIGER,
  BISON,
  BLACK_BEAR,
  BLACK_BUCK_DEER,
  BLUE_SHEEP,
  BOAR,
  WILD_CAT,
  BROWN_BEAR,
  BUFFALO,
  CAPYBARA,
  CARIBOU_DEER,
  KASHMIRI_GOAT,
  CHAMOIS_GOAT,
  CHEETAH,
  CHINESE_MUNTJAC,
  CHINKARA_DEER,
  BROWN_WOLF,
  GRAY_FOX,
  KUDU_TROPHY_DEER,
  MOOSE,
  SUN_BEAR,
  SWAMP_DEER,
  WHITE_WOLF,
};

inline constexpr int kAnimalNameCount = static_cast<int>(AnimalName::WHITE_WOLF) + 1;

}  // namespace Korvel
