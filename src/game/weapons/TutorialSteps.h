// The steps of the first level's tutorial that the player completes by looking round and by walking.
#pragma once

enum class TutorialStep { Look, Walk };

/// Moves the tutorial on if that is the step it waits for, and says whether it did.
bool CompleteTutorialStep(TutorialStep step);
