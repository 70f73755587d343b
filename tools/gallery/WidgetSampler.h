// Panels with one of every widget and every icon, for judging the set as a whole.
#pragma once

class SceneObject;

/// Each adds a canvas of its own to the scene and returns its root.
SceneObject& AddWidgetSampler();
SceneObject& AddIconSampler();
