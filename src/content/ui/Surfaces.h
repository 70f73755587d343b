// The painted surfaces that the widgets are made of.
#pragma once

#include "content/ui/Widgets.h"

namespace content::surfaces {

/// How far the shadow of a card reaches beyond it.
inline constexpr float kShadowReach = 32;

const Sprite& Panel(PanelStyle style);
const Sprite& ButtonFace(ButtonStyle style);
const Sprite& CardShadow();
/// The lighter strip at the top of a popup.
const Sprite& PopupHeader();
/// White, with round ends at any size.
const Sprite& Capsule();
/// The same with a gloss, for the filled part of a bar.
const Sprite& Bar();
const Sprite& Knob();
/// White: a disc, a thin ring, and a light that fades to its edge.
const Sprite& Disc();
const Sprite& Ring();
const Sprite& Glow();
/// White at the top and clear at the bottom.
const Sprite& Fade();
/// Wooded ridges at dusk, 21:9.
const Sprite& Forest();

}  // namespace content::surfaces
