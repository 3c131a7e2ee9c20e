/*
 * Turns note names and chord symbols into semitone numbers and pitches, refusing any text outside
 * a small fixed grammar. Two numberings meet here: pitch classes 0 to 11, which carry no octave,
 * and MIDI numbers, where every C is a multiple of 12. A chord leaves chordOf as a root class plus
 * intervals and gets its octave only in rootIn or voicing, both of which rely on placeIn.
 */
#include "tools/resgen/sound/MusicTheory.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

constexpr int kOctave = 12;
constexpr int kMidiA4 = 69;
constexpr double kFrequencyA4 = 440.0;
// C, D, E, F, G, A, B as pitch classes.
constexpr int kNaturalPitch[] = {9, 11, 0, 2, 4, 5, 7}; // indexed from 'A'

constexpr int kMajorThird = 4;
constexpr int kMinorThird = 3;
constexpr int kFifth = 7;
constexpr int kMinorSeventh = 10;

// Reads a letter and an optional accidental from text at pos; advances pos.
std::optional<int> readPitchClass(const std::string& text, size_t& pos) {
    if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') {
        return std::nullopt;
    }
    int pitch = kNaturalPitch[text[pos] - 'A'];
    ++pos;
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        pitch += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Adding an octave first keeps the result in 0..11: Cb is 0 - 1 = -1 and becomes 11, while B#
    // is 12 and wraps to 0.
    return (pitch + kOctave) % kOctave;
}

// Starts from the C at or below low, adds the pitch class, then shifts by octaves into range. For
// low 40 and class 0: 40 - 4 + 0 = 36 is too low, so the result is 48. The double modulo keeps
// this right for a negative low.
int placeIn(int pitchClass, int low) {
    int note = low - (low % kOctave + kOctave) % kOctave + pitchClass;
    while (note < low) {
        note += kOctave;
    }
    while (note >= low + kOctave) {
        note -= kOctave;
    }
    return note;
}

} // namespace

std::optional<int> MusicTheory::midiOf(const std::string& name) {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    // The accidental changes the note, not the octave: Cb4 is B3, B#3 is C4.
    size_t pos = 1;
    int accidental = 0;
    if (name[pos] == '#' || name[pos] == 'b') {
        accidental = name[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // Exactly one digit must remain, so octaves run from 0 to 9 and "C10" fails. The length test
    // comes first, which stops "C#" from being read past its end.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') {
        return std::nullopt;
    }
    const int octave = name[pos] - '0';
    // A4 gives (4 + 1) * 12 + 9 = 69.
    return (octave + 1) * kOctave + kNaturalPitch[name[0] - 'A'] + accidental;
}

double MusicTheory::frequencyOf(int midi) {
    return kFrequencyA4 * std::pow(2.0, static_cast<double>(midi - kMidiA4) / kOctave);
}

std::optional<Chord> MusicTheory::chordOf(const std::string& symbol) {
    size_t pos = 0;
    const auto root = readPitchClass(symbol, pos);
    if (!root) {
        return std::nullopt;
    }
    const std::string quality = symbol.substr(pos);
    Chord chord;
    chord.rootPitchClass = *root;
    if (quality.empty()) {
        chord.intervals = {0, kMajorThird, kFifth};
    } else if (quality == "m") {
        chord.intervals = {0, kMinorThird, kFifth};
    } else if (quality == "7") {
        chord.intervals = {0, kMajorThird, kFifth, kMinorSeventh};
    } else if (quality == "m7") {
        chord.intervals = {0, kMinorThird, kFifth, kMinorSeventh};
    } else {
        return std::nullopt;
    }
    return chord;
}

int MusicTheory::rootIn(const Chord& chord, int low) {
    return placeIn(chord.rootPitchClass, low);
}

std::vector<int> MusicTheory::voicing(const Chord& chord, int low) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        // Each tone is placed separately, so the root need not be lowest: G7 with low 48 gives 55,
        // 59, 50 and 53, sorted to 50, 53, 55, 59.
        notes.push_back(placeIn((chord.rootPitchClass + interval) % kOctave, low));
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

} // namespace resgen
