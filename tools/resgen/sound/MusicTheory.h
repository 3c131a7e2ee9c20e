#pragma once
// Reading the music notation of the tunes: note names ("C5", "G#4", "Bb3", A4 = 440 Hz) to
// MIDI numbers and frequencies, and chord symbols ("C", "Am", "G7", "Dm7") to their tones.
// Classes of static functions; nothing is kept.
#include <optional>
#include <string>
#include <vector>

namespace resgen {

struct Chord {
    int rootPitchClass = 0;     // 0 = C … 11 = B
    std::vector<int> intervals; // semitones above the root, starting with 0
};

class MusicTheory {
public:
    // MIDI number of a note name, or nothing when the name is not one.
    static std::optional<int> midiOf(const std::string& name);
    static double frequencyOf(int midi);
    static std::optional<Chord> chordOf(const std::string& symbol);
    // The chord's root placed in [low, low + 12).
    static int rootIn(const Chord& chord, int low);
    // The chord's tones, each moved by octaves into [low, low + 12), lowest first.
    static std::vector<int> voicing(const Chord& chord, int low);
};

} // namespace resgen
