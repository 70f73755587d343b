// The painted surfaces that the widgets are made of.
#pragma once

#include "content/ui/Widgets.h"

namespace content::surfaces {

/// The darker side that shows under the face of a button.
inline constexpr float kButtonLip = 5;

const Sprite& Panel(PanelStyle style);
const Sprite& ButtonFace(ButtonStyle style);
/// The lighter strip at the top of a popup.
const Sprite& PopupHeader();
/// White, with round ends at any size.
const Sprite& Capsule();
/// The same with a gloss, for the filled part of a bar.
const Sprite& Bar();
const Sprite& Knob();
const Sprite& KeyCap();
const Sprite& Toggle(bool on);
/// White: a disc, a thin ring, and a light that fades to its edge.
const Sprite& Disc();
const Sprite& Ring();
const Sprite& Glow();
/// White at the top and clear at the bottom.
const Sprite& Fade();
/// Wooded ridges at dusk.
const Sprite& Forest();

}  // namespace content::surfaces
