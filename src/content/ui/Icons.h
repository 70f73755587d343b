// The game's icons, drawn by code. They are white, to be tinted, except where a colour is named.
#pragma once

#include "platform/ui/Sprite.h"

namespace content {

enum class Icon {
  // Getting about.
  Play,
  Pause,
  Back,
  Next,
  Close,
  Check,
  Home,
  Retry,
  Settings,
  Exit,
  Levels,
  Store,
  // Rewards and services. The coins are gold.
  Coin,
  Coins,
  Gift,
  Video,
  Lock,
  Star,
  Trophy,
  Leaderboard,
  Share,
  Mail,
  Games,
  Download,
  Offline,
  Info,
  Warning,
  Vehicle,
  // Settings.
  Sound,
  Music,
  SoundOff,
  MusicOff,
  Graphics,
  // The hunt.
  Clock,
  Deer,
  Paw,
  Heart,
  Skull,
  Lungs,
  XRay,
  Crosshair,
  Scope,
  Bullet,
  Reload,
  Grenade,
  Knife,
  // Devices.
  Hand,
  Mouse,
  Count,
};

const Sprite& IconSprite(Icon icon);

}  // namespace content
