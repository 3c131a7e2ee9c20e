/*
 * Turns the text patterns of a tune into one finished loop. The chords are read first into a
 * timeline of beats; melody, bass, chords and drums are then mixed into the loop in turn, with
 * bass and chords looking up their harmony in that timeline. Positions stay in beats until
 * offsetOf() makes them samples. Reverb and normalising come last because they need the complete
 * mix. All parts share one random source, so changing the order of parts or notes changes the
 * later variations. The first failure stops the work and leaves its message in the error string.
 */
#include "tools/resgen/sound/MusicRenderer.h"

#include "tools/resgen/sound/Drums.h"
#include "tools/resgen/sound/Instruments.h"
#include "tools/resgen/sound/MusicTheory.h"
#include "tools/resgen/sound/RoomReverb.h"
#include "tools/resgen/sound/SoundRandom.h"

#include <cmath>
#include <sstream>

namespace resgen {

namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr int kEighthsPerBeat = 2;
constexpr int kSixteenthsPerBeat = 4;
// Beat positions are sums of fractions such as a third of a bar, so they are compared with a
// little slack.
constexpr double kBeatTolerance = 1e-9;
constexpr float kMaxDrumStrength = 9.0f;
// Bass roots from C2, chord voicings from G3: below the melody, clear of each other.
constexpr int kBassLow = 36;
constexpr int kChordLow = 55;
constexpr int kOctave = 12;
constexpr int kFifth = 7;
// R, 3, 5 and O start a note on the root, third, fifth or octave; '-' lengthens the note before it
// and '.' is a rest.
constexpr const char* kBassSteps = "R35O-.";
// Notes are released a little before the next one for a light, detached feel.
constexpr double kArticulation = 0.85;
// Strummed strings follow one another this far apart, each a little softer.
constexpr double kStrumSpacing = 0.012;
constexpr float kStrumFalloff = 0.08f;
// Small seeded variations of strength keep repeated notes from sounding mechanical.
constexpr float kMelodyHumanize = 0.08f;
constexpr float kHatHumanize = 0.15f;
constexpr float kFinalPeak = 0.89f;

// Relative loudness of the drums of a kit before the tune's drum level.
constexpr float kKickGain = 1.0f;
constexpr float kSnareGain = 0.7f;
constexpr float kClosedHatGain = 0.35f;
constexpr float kOpenHatGain = 0.3f;
constexpr float kWoodblockGain = 0.5f;
constexpr float kShakerGain = 0.3f;
constexpr double kWoodblockPitch = 1100.0;

// One chord's stretch of the timeline. Spans are stored in playing order and each starts where the
// one before it ends, give or take rounding.
struct ChordSpan {
    double startBeat;
    double endBeat;
    Chord chord;
    std::string symbol;
};

// Holds the working state for one rendering. An object is meant for a single run(), because
// readChords() appends to the timeline and does not clear it first.
class Renderer {
public:
    Renderer(const Tune& tune, SampleBuffer& loop, std::string& error)
        : tune(tune), loop(loop), error(error), random(tune.seed),
          samplesPerBeat(SampleBuffer::kSampleRate * kSecondsPerMinute / tune.beatsPerMinute),
          secondsPerBeat(kSecondsPerMinute / tune.beatsPerMinute),
          totalBeats(static_cast<double>(tune.bars.size()) * tune.beatsPerBar) {}

    // The order matters: the loop gets its full size before anything is mixed in, and readChords()
    // must succeed before playBass() and playChords() use chordAt(). At 120 beats per minute,
    // eight bars of four beats give 32 beats, or 16 seconds. After a failure the loop may already
    // hold some of the parts, so use it only when this returns true.
    bool run() {
        if (tune.bars.empty() || tune.beatsPerBar <= 0 || tune.beatsPerMinute <= 0.0) {
            return fail("the tune has no bars or no tempo");
        }
        loop = SampleBuffer(static_cast<size_t>(std::llround(totalBeats * samplesPerBeat)));
        if (!readChords() || !playMelody() || !playBass() || !playChords() || !playDrums()) {
            return false;
        }
        // The wet signal is computed from the dry loop before the two are combined. Normalising
        // follows because adding the reverb changes the peak.
        const SampleBuffer wet = RoomReverb::wetLoop(loop);
        loop.mix(wet, 0, tune.reverbLevel);
        loop.normalize(kFinalPeak);
        return true;
    }

private:
    // Returns false in every case, so a caller can report and leave with a single return
    // statement. The tune's file name goes in front of the message.
    bool fail(const std::string& message) {
        error = tune.fileName + ": " + message;
        return false;
    }

    // Rounds the absolute position, not the length of each step, so an error stays within half a
    // sample and does not grow along the loop.
    size_t offsetOf(double beat) const {
        return static_cast<size_t>(std::llround(beat * samplesPerBeat));
    }

    // Takes a random share of the amount off the level: an amount of 0.08 and a draw of 0.5 leave
    // 96 % of it.
    float humanize(float level, float amount) { return level * (1.0f - amount * random.uniform()); }

    // Converts the note number to hertz and hands over to the instrument. Among these voices only
    // Pluck draws from the shared random source, so switching a part to or from it also changes
    // the variations that follow.
    SampleBuffer voiceNote(Voice voice, int midi, double held, float velocity) {
        const double f = MusicTheory::frequencyOf(midi);
        switch (voice) {
        case Voice::Marimba:
            return Instruments::marimba(f, held, velocity);
        case Voice::Xylophone:
            return Instruments::xylophone(f, held, velocity);
        case Voice::Tuba:
            return Instruments::tuba(f, held, velocity);
        case Voice::Pluck:
            return Instruments::pluck(f, held, velocity, random);
        case Voice::SquareLead:
            return Instruments::squareLead(f, held, velocity);
        case Voice::PluckBass:
            return Instruments::pluckBass(f, held, velocity);
        }
        // Reached only by a value outside the cases above; the result is then a
        // default-constructed buffer.
        return {};
    }

    // Splits each bar at white space and gives its chords equal shares: two symbols in a bar of
    // four beats last two beats each, three last a third of the bar each. A bar without symbols is
    // an error, so success leaves at least one span per bar.
    bool readChords() {
        for (size_t bar = 0; bar < tune.bars.size(); ++bar) {
            std::istringstream words(tune.bars[bar]);
            std::vector<std::string> symbols;
            for (std::string s; words >> s;) {
                symbols.push_back(s);
            }
            if (symbols.empty()) {
                return fail("bar " + std::to_string(bar + 1) + " has no chord");
            }
            const double share = static_cast<double>(tune.beatsPerBar) / symbols.size();
            // Starts again from the bar number, so rounding in the shares of one bar is not
            // carried into the next.
            double start = static_cast<double>(bar) * tune.beatsPerBar;
            for (const std::string& s : symbols) {
                const auto chord = MusicTheory::chordOf(s);
                if (!chord) {
                    return fail("unknown chord \"" + s + "\"");
                }
                chords.push_back({start, start + share, *chord, s});
                start += share;
            }
        }
        return true;
    }

    // Finds the first span that ends after the beat. The tolerance hands a beat that rounding left
    // just short of a boundary to the next chord. The timeline must not be empty, because beats
    // past the last span get the final chord. The result refers to the stored span, so callers can
    // compare addresses to tell whether two beats share a chord.
    const ChordSpan& chordAt(double beat) const {
        for (const ChordSpan& span : chords) {
            if (beat < span.endBeat - kBeatTolerance) {
                return span;
            }
        }
        return chords.back();
    }

    // Reads tokens made of a pitch, a colon and a length in beats; "r:2" is a rest of two beats.
    // The beat count runs on from line to line, so the lines follow one another and do not sound
    // together.
    bool playMelody() {
        double beat = 0.0;
        for (const MelodyLine& line : tune.melody) {
            std::istringstream tokens(line.notes);
            for (std::string token; tokens >> token;) {
                const size_t colon = token.find(':');
                if (colon == std::string::npos) {
                    return fail("melody note \"" + token + "\" has no length");
                }
                const std::string pitch = token.substr(0, colon);
                // Text that is not a number gives 0 here, so the check below catches it along with
                // zero and negative lengths.
                const double beats = std::atof(token.c_str() + colon + 1);
                if (beats <= 0.0) {
                    return fail("melody note \"" + token + "\" has no length");
                }
                if (pitch != "r") {
                    const auto midi = MusicTheory::midiOf(pitch);
                    if (!midi) {
                        return fail("unknown note \"" + pitch + "\"");
                    }
                    // Only the sounding time is shortened; the beat still advances by the full
                    // length, so the rhythm is unaffected.
                    const double held = beats * secondsPerBeat * kArticulation;
                    loop.mixWrapped(
                        voiceNote(line.voice, *midi, held, humanize(line.level, kMelodyHumanize)),
                        offsetOf(beat), 1.0f);
                }
                beat += beats;
            }
        }
        // The total can be checked only after the last token, when the notes are already in the
        // loop.
        if (std::fabs(beat - totalBeats) > kBeatTolerance) {
            std::ostringstream message;
            message << "the melody lasts " << beat << " beats, the bars hold " << totalBeats;
            return fail(message.str());
        }
        return true;
    }

    // Repeats the one-bar pattern in every bar, fitted to the chord at each step. In four beats
    // there are eight steps; "R--." at its start plays one note of three steps, then rests for
    // one.
    bool playBass() {
        const std::string& pattern = tune.bassPattern;
        if (pattern.size() != static_cast<size_t>(tune.beatsPerBar * kEighthsPerBeat)) {
            return fail("the bass pattern must have one step per eighth note of a bar");
        }
        if (pattern.find_first_not_of(kBassSteps) != std::string::npos) {
            return fail("the bass pattern \"" + pattern + "\" holds an unknown step");
        }
        const double stepBeats = 1.0 / kEighthsPerBeat;
        for (size_t bar = 0; bar < tune.bars.size(); ++bar) {
            const double barStart = static_cast<double>(bar) * tune.beatsPerBar;
            const ChordSpan& opening = chordAt(barStart);
            for (size_t step = 0; step < pattern.size(); ++step) {
                const char symbol = pattern[step];
                // A '-' belongs to a note already measured when it began. One that follows a rest
                // or opens the bar stays silent.
                if (symbol == '.' || symbol == '-') {
                    continue;
                }
                size_t length = 1;
                while (step + length < pattern.size() && pattern[step + length] == '-') {
                    ++length;
                }
                const double beat = barStart + static_cast<double>(step) * stepBeats;
                const ChordSpan& span = chordAt(beat);
                const int root = MusicTheory::rootIn(span.chord, kBassLow);
                // Third and fifth are used only under the bar's opening chord. Once the chord has
                // changed within the bar they fall back to the new root, so the change is heard in
                // the bass; O still plays the octave. With two chords in four beats, a '5' on the
                // fifth step plays the second chord's root.
                int note = root;
                if (symbol == 'O') {
                    note = root + kOctave;
                } else if (&span == &opening && symbol == '3') {
                    // Taken from the chord itself, so it follows the chord's own quality, unlike
                    // the fixed step of seven semitones for the fifth.
                    note = root + span.chord.intervals[1];
                } else if (&span == &opening && symbol == '5') {
                    note = root + kFifth;
                }
                const double held =
                    static_cast<double>(length) * stepBeats * secondsPerBeat * kArticulation;
                loop.mixWrapped(voiceNote(tune.bassVoice, note, held, tune.bassLevel),
                                offsetOf(beat), 1.0f);
            }
        }
        return true;
    }

    bool playChords() {
        const std::string& pattern = tune.chordPattern;
        if (pattern.size() != static_cast<size_t>(tune.beatsPerBar * kEighthsPerBeat)) {
            return fail("the chord pattern must have one step per eighth note of a bar");
        }
        const double stepBeats = 1.0 / kEighthsPerBeat;
        // Every chord hit has the same length: at 120 beats per minute 0.5 * 0.5 * 0.85, about
        // 0.21 s.
        const double held = stepBeats * secondsPerBeat * kArticulation;
        for (size_t bar = 0; bar < tune.bars.size(); ++bar) {
            for (size_t step = 0; step < pattern.size(); ++step) {
                // Any character other than 'x' counts as a rest.
                if (pattern[step] != 'x') {
                    continue;
                }
                const double beat = static_cast<double>(bar) * tune.beatsPerBar +
                                    static_cast<double>(step) * stepBeats;
                const std::vector<int> notes = MusicTheory::voicing(chordAt(beat).chord, kChordLow);
                for (size_t k = 0; k < notes.size(); ++k) {
                    // The first note has the full level and starts on the beat; a fourth would
                    // have 76 % of it and start 36 ms later.
                    const float velocity =
                        tune.chordLevel * (1.0f - kStrumFalloff * static_cast<float>(k));
                    const size_t strum = SampleBuffer::samplesFor(kStrumSpacing * k);
                    loop.mixWrapped(voiceNote(tune.chordVoice, notes[k], held, velocity),
                                    offsetOf(beat) + strum, 1.0f);
                }
            }
        }
        return true;
    }

    // An empty pattern is allowed and means the drum is silent. Otherwise it needs one character
    // per sixteenth, 16 in a bar of four beats, each a '.' or a digit from 1 to 9. A '0' is
    // refused, which leaves '.' as the only way to write a rest.
    bool checkGroove(const DrumGroove& g) {
        const size_t steps = static_cast<size_t>(tune.beatsPerBar * kSixteenthsPerBeat);
        for (const std::string* p :
             {&g.kick, &g.snare, &g.closedHat, &g.openHat, &g.woodblock, &g.shaker}) {
            if (!p->empty() && p->size() != steps) {
                return fail("drum pattern \"" + *p + "\" must have one step per sixteenth");
            }
            for (char c : *p) {
                if (c != '.' && (c < '1' || c > '9')) {
                    return fail("drum pattern \"" + *p + "\" holds '" + std::string(1, c) + "'");
                }
            }
        }
        return true;
    }

    // Plays one drum through one bar and relies on checkGroove() having accepted the pattern. The
    // hit function is called anew for each step, so repeated noisy hits differ. A '9' gives full
    // strength; a '6' for the closed hat gives 6 / 9 * 0.35, about 0.23, before the drum level.
    template <typename Hit>
    void playPattern(const std::string& pattern, double barStart, float gain, Hit hit) {
        const double stepBeats = 1.0 / kSixteenthsPerBeat;
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.') {
                continue;
            }
            const float strength = static_cast<float>(pattern[step] - '0') / kMaxDrumStrength;
            const double beat = barStart + static_cast<double>(step) * stepBeats;
            loop.mixWrapped(hit(strength * gain * tune.drumLevel), offsetOf(beat), 1.0f);
        }
    }

    bool playDrums() {
        // Both patterns are checked before the first hit, the fill even when the tune never uses
        // it.
        if (!checkGroove(tune.groove) || !checkGroove(tune.fill)) {
            return false;
        }
        for (size_t bar = 0; bar < tune.bars.size(); ++bar) {
            // With fillEvery at 4, the fourth, eighth and twelfth bars use the fill. Zero turns
            // fills off, and testing for it first avoids a division by zero.
            const bool isFill = tune.fillEvery > 0 && (bar + 1) % tune.fillEvery == 0;
            const DrumGroove& g = isFill ? tune.fill : tune.groove;
            const double start = static_cast<double>(bar) * tune.beatsPerBar;
            playPattern(g.kick, start, kKickGain,
                        [this](float v) { return Drums::kick(v, random); });
            playPattern(g.snare, start, kSnareGain,
                        [this](float v) { return Drums::snare(v, random); });
            playPattern(g.closedHat, start, kClosedHatGain, [this](float v) {
                return Drums::hat(false, humanize(v, kHatHumanize), random);
            });
            playPattern(g.openHat, start, kOpenHatGain,
                        [this](float v) { return Drums::hat(true, v, random); });
            playPattern(g.woodblock, start, kWoodblockGain,
                        [](float v) { return Drums::woodblock(kWoodblockPitch, v); });
            playPattern(g.shaker, start, kShakerGain,
                        [this](float v) { return Drums::shaker(v, random); });
        }
        return true;
    }

    // The tune, loop and error string belong to the caller and must outlive this object.
    const Tune& tune;
    SampleBuffer& loop;
    std::string& error;
    // Seeded from the tune, so its sequence starts at the same point for each rendering of that
    // tune.
    SoundRandom random;
    double samplesPerBeat;
    double secondsPerBeat;
    double totalBeats;
    // Filled by readChords() and only read afterwards; adding spans later could invalidate the
    // references chordAt() hands out.
    std::vector<ChordSpan> chords;
};

} // namespace

// Uses a fresh Renderer for each call, so neither the timeline nor the random sequence carries
// over between tunes.
bool MusicRenderer::render(const Tune& tune, SampleBuffer& loop, std::string& error) {
    return Renderer(tune, loop, error).run();
}

} // namespace resgen
