// Sounds that are heard again and again are played a little flat, each time by another amount.
#pragma once

#include <memory>

class AudioClip;
class AudioSource;

void PlayVaried(AudioSource& source, std::shared_ptr<const AudioClip> clip);
