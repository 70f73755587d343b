// Turns particles into triangles that face a camera. They need no texture: softness is in the vertices.
#pragma once

#include "platform/rendering/FramePlan.h"

class ParticleSystem;

PlannedParticles ShapeParticles(const ParticleSystem& system, const Camera& camera,
                                const Atmosphere& atmosphere);
