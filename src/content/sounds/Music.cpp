// The music. Score.h explains the notation; a part is {instrument, gain, pan, steps in a bar, lowest note,
// line}.
#include "content/sounds/Catalogue.h"
#include "content/sounds/synth/Score.h"

namespace content {
namespace {

using namespace synth;
using enum Instrument;

/// Setting out in the morning: a picked guitar under a flute, which a horn answers.
Score MorningTrail() {
  // The guitar's line is one bar set against sixteen chords, while flute and horn spell out eight
  // bars each: the flute has the first half and the horn, placed at 8, the second. Their notes are
  // written by name, so a changed chord does not change them and the melody must be fitted again
  // by hand.
  return {92,
          4,
          "D G D A | Bm G A D | G D Em A | Bm G A D",
          {{Guitar, 0.42f, -0.35f, 8, "G2", "0 2 3 4 5 4 3 2"},
           {Bass, 0.36f, 0, 4, "A1", "0 - - 2"},
           {Strings, 0.11f, 0, 1, "A3", "*"},
           {Flute, 0.24f, 0.25f, 8, "C4",
            "F#5 - - A5 F#5 - E5 D5 | B4 - D5 - G5 - - - | F#5 - - A5 B5 - A5 F#5 | E5 - - - - - . . | "
            "D5 - - F#5 B5 - A5 F#5 | G5 - - - D5 - B4 D5 | E5 - - F#5 E5 - C#5 - | D5 - - - - - . .",
            0, 8},
           {Horn, 0.3f, 0.2f, 8, "C4",
            "B3 - - - D4 - G4 - | F#4 - - - D4 - A4 - | G4 - - - E4 - B4 - | A4 - - - E4 - - - | "
            "F#4 - - A4 B4 - D5 - | B4 - - - G4 - D4 - | E4 - - F#4 A4 - C#5 - | D5 - - - - - . .",
            8},
           {Marimba, 0.12f, 0.6f, 8, "D5", ". . 2 . . 1 . 0", 8},
           {Drum, 0.26f, 0, 8, "C2", "D2 . . . . . A2 . | D2 . . D2 . . A2 .", 4},
           {Shaker, 0.05f, 0.5f, 8, "C4", ". C4 C4 C4 . C4 . C4", 4}}};
}

/// A slow waltz by the fire.
Score Campfire() {
  // Two guitars share the piece, so they are panned to opposite sides: one picks the chords
  // throughout and the other carries the tune for eight bars, until the flute takes over. The
  // flute's A#4 belongs to the F# chord of the bar before last and would clash with a plain B
  // minor there.
  return {88,
          3,
          "Bm G D A | Bm G A A | G A D Bm | Em Bm F# Bm",
          {{Guitar, 0.4f, -0.4f, 6, "E2", "0 2 3 4 3 2"},
           {Bass, 0.34f, 0, 1, "A1", "0"},
           {Strings, 0.12f, 0, 1, "F#3", "*"},
           {Guitar, 0.5f, 0.35f, 6, "C4",
            "F#4 - B4 - C#5 - | D5 - - - B4 - | A4 - - B4 A4 F#4 | E4 - - - - - | "
            "F#4 - B4 - C#5 - | D5 - - E5 D5 B4 | C#5 - - - A4 - | E5 - - - - -",
            0, 8},
           {Flute, 0.23f, 0.25f, 6, "C4",
            "D5 - G5 - B5 - | A5 - - - E5 - | F#5 - - G5 A5 - | F#5 - - - D5 - | "
            "E5 - - F#5 G5 - | F#5 - D5 - B4 - | C#5 - - - A#4 - | B4 - - - - .",
            8},
           {Shaker, 0.04f, -0.6f, 3, "C4", ". C4 C4", 4}}};
}

/// The stalk: sparse, so that the land is heard through it.
Score Stalking() {
  // The flute waits for four bars and then has eight, which together make the twelve chords. Its
  // rests and long notes are part of the line, so each bar must still add up to four steps.
  return {68,
          4,
          "Em Em C C | G D Em Em | Am C D D",
          {{Strings, 0.16f, 0, 1, "G3", "*"},
           {Bass, 0.3f, 0, 2, "A1", "0 -"},
           {Guitar, 0.34f, -0.4f, 8, "A2", "0 - 2 - 4 - - - | . . 3 - 5 - 4 -"},
           {Drum, 0.2f, 0, 16, "C2", "E2 . . E2 . . . . . . . . . . . ."},
           {Flute, 0.13f, 0.45f, 4, "C4",
            "B4 - D5 - | A4 - - F#4 | G4 - E4 - | - - . . | . . A4 C5 | E5 - - - | D5 - A4 - | - - . .", 4}}};
}

/// The herd is coming.
Score Stampede() {
  // The piece builds in layers: the second short strings join at bar 4 and the horn at 8, for the
  // last eight of the sixteen chords. The second drum's line is two bars long, and only the second
  // of them ends in a run of four strokes.
  return {132,
          4,
          "Dm Dm Bb C | Dm Dm Gm A | Dm F Bb C | Dm Bb Gm A",
          {{ShortStrings, 0.3f, -0.35f, 16, "G2", "0 . 0 0 3 . 0 0 2 . 0 0 3 . 2 ."},
           {ShortStrings, 0.15f, 0.5f, 8, "A3", "3 2 1 3 2 1 3 2", 4},
           {Bass, 0.4f, 0, 8, "A1", "0 - - 0 - - 0 -"},
           {Strings, 0.11f, 0, 1, "A3", "*"},
           {Drum, 0.5f, -0.1f, 8, "C2", "D2 . . D2 . . D2 ."},
           {Drum, 0.26f, 0.3f, 16, "C2",
            ". . . . A2 . . . . . A2 . D3 . . . | . . . . A2 . . . . . A2 . D3 D3 A2 A2"},
           {Shaker, 0.07f, -0.55f, 8, "C4", "C4 C4 C4 C4 C4 C4 C4 C4"},
           {Horn, 0.36f, 0.15f, 8, "C4",
            "D4 - - - - - F4 G4 | A4 - - - - - F4 - | Bb4 - - A4 - - F4 - | G4 - - - - - E4 - | "
            "F4 - - A4 - - D5 - | D5 - - C5 - - Bb4 - | G4 - - Bb4 - - D5 - | C#5 - - - A4 - - .",
            8}}};
}

/// An animal has raised its head: trembling strings over a heartbeat.
Score Alarm() {
  // No part is given a place to enter, so all five play from the first bar. The drum strikes in
  // pairs, twice to a bar, which makes the heartbeat.
  return {120,
          4,
          "Em Em F F#",
          {{ShortStrings, 0.2f, 0.4f, 16, "E4", "2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2"},
           {ShortStrings, 0.26f, -0.4f, 8, "E2", "0 0 0 0 0 0 0 0"},
           {Strings, 0.16f, 0, 1, "E3", "*"},
           {Horn, 0.3f, 0, 2, "E2", "0 ."},
           {Drum, 0.6f, 0, 8, "C2", "E2 E2 . . E2 E2 . ."}}};
}

/// The hunt is over. It follows a loss as well as a win, so it is warm rather than triumphant.
Score Homeward() {
  // Five chords, and the fifth is the close: there the first guitar stops and a second line takes
  // its place. At 16 steps to a bar it runs upwards twice as fast, then holds its last note while
  // the horn holds D4.
  return {84,
          4,
          "G D Em A D",
          {{Guitar, 0.4f, -0.35f, 8, "G2", "0 2 3 4 5 4 3 2", 0, 4},
           {Guitar, 0.4f, -0.35f, 16, "G2", "0 2 3 4 5 6 - - - - - - - - - -", 4},
           {Bass, 0.34f, 0, 1, "A1", "0"},
           {Strings, 0.14f, 0, 1, "A3", "*"},
           {Horn, 0.3f, 0.25f, 8, "C4",
            "D4 - G4 - B4 - - - | A4 - - - F#4 - D4 - | E4 - G4 - B4 - - A4 | A4 - - - E4 - C#4 - | D4 - - - "
            "- - - -"},
           {Drum, 0.25f, 0, 1, "A1", "0"}}};
}

struct Piece {
  Sound sound;
  const char* name;
  // A function and not a finished score, so that the table can be constexpr and a score is built
  // only when it is called for.
  Score (*score)();
  float loudness;
  Master::Ending ending;
};

constexpr Piece kPieces[] = {
    {Sound::MenuMusic1, "morning trail", MorningTrail, -24, Master::Loops},
    {Sound::MenuMusic2, "campfire", Campfire, -24, Master::Loops},
    // The level's mixer turns this one down by another 7 decibels.
    {Sound::LevelMusic, "stalking", Stalking, -25, Master::Loops},
    {Sound::KillXMusic, "stampede", Stampede, -27, Master::Loops},
    {Sound::Suspense, "alarm", Alarm, -27, Master::Fades},
    {Sound::AfterLevel, "homeward", Homeward, -25, Master::Fades},
};

// `AddMusic` also adds these seconds to the pieces that fade, so a longer hall makes those clips
// longer as well.
constexpr Space kHall{.seconds = 2.2f, .wetness = 0.28f, .brightHz = 5000};

}  // namespace

void Catalogue::AddMusic() {
  for (const Piece& piece : kPieces) {
    // A looping piece gets exactly the length of its score, since extra time would leave a gap
    // before the repeat. A fading one gets 2.2 seconds more, in which the hall can ring out.
    const float seconds = piece.score().Seconds() + (piece.ending == Master::Fades ? kHall.seconds : 0);
    sounds[piece.sound] =
        MakeClip({piece.name, seconds, piece.loudness, kHall, piece.ending, AudioClip::Channels::Stereo},
                 [&piece](Rng& rng) { return Perform(piece.score(), rng); });
  }
}

}  // namespace content
