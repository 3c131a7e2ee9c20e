#pragma once
// A looping piece of music written as data: tempo, one chord symbol per bar, a melody in note
// names, and one-bar patterns for the bass, the strummed chords and the drums. The music
// renderer turns it into samples; the tunes themselves are in Tunes.cpp. Plain values.
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

enum class Voice { Marimba, Xylophone, Tuba, Pluck, SquareLead, PluckBass };

// A stretch of melody on one instrument. notes is a space-separated list of "pitch:beats"
// ("E5:1 G5:0.5"), with "r" as the pitch of a rest. Lines follow one another from bar 1.
struct MelodyLine {
    Voice voice;
    float level;
    std::string notes;
};

// One bar on a sixteenth-note grid, one character per step: '.' is silent, '1'-'9' a hit of
// that strength. An empty pattern plays nothing.
struct DrumGroove {
    std::string kick;
    std::string snare;
    std::string closedHat;
    std::string openHat;
    std::string woodblock;
    std::string shaker;
};

struct Tune {
    std::string fileName;
    double beatsPerMinute;
    int beatsPerBar;
    // One entry per bar: a chord symbol, or several that share the bar equally ("Dm G").
    std::vector<std::string> bars;
    std::vector<MelodyLine> melody;
    // One bar on an eighth-note grid: 'R' root, '3' third, '5' fifth, 'O' octave, '-' holds
    // the previous note, '.' rests. Where the chord changes inside a bar the bass plays the
    // new root.
    Voice bassVoice;
    float bassLevel;
    std::string bassPattern;
    // One bar on an eighth-note grid: 'x' strums the chord, anything else rests.
    Voice chordVoice;
    float chordLevel;
    std::string chordPattern;
    float drumLevel;
    DrumGroove groove;
    // Played instead of groove on every fillEvery-th bar, leading into the next phrase.
    DrumGroove fill;
    int fillEvery;
    float reverbLevel;
    uint64_t seed;
};

} // namespace resgen
