/*
 * Builds the two tunes as data on first use and hands out the same vector afterwards. The parts of
 * a tune must agree in length: the melody lines, played one after another, fill all its bars of
 * four beats, the bass and chord patterns have eight steps, and the non-empty drum patterns
 * sixteen. A change to the bar list therefore needs a matching change to the melody.
 */
#include "tools/resgen/sound/Tunes.h"

namespace resgen {

namespace {

// A strolling C major tune: marimba over an oom-pah tuba, banjo strums on the off-beats,
// brushed drums. Sixteen bars; the last bar's dominant chord leads back to the first.
Tune menuTheme() {
    Tune t;
    t.fileName = "menu_bg.mp3";
    t.beatsPerMinute = 116.0;
    t.beatsPerBar = 4;
    // "Dm G" gives each chord two beats, and the melody's seventh bar is split the same way.
    t.bars = {"C", "Am", "F",  "G",  "C", "Am", "Dm G", "C",
              "F", "G",  "Em", "Am", "F", "G",  "C",    "G7"};
    // Each line holds eight bars of four beats, so the xylophone enters at bar 9. Adjacent
    // literals are joined, so every row but a line's last needs its closing space to keep two
    // notes apart.
    t.melody = {
        {Voice::Marimba, 0.55f,
         "E5:1 G5:0.5 E5:0.5 C5:1 G4:1 "
         "A4:1 C5:0.5 E5:0.5 A5:1.5 r:0.5 "
         "F5:0.5 E5:0.5 D5:0.5 C5:0.5 A4:1 C5:1 "
         "B4:1 D5:0.5 G5:0.5 F5:1 D5:1 "
         "E5:1 G5:0.5 E5:0.5 C6:1 G5:1 "
         "A5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:1 A4:1 "
         "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1 "
         "C5:1.5 E5:0.5 G5:1 r:1"},
        {Voice::Xylophone, 0.45f,
         "A5:1 F5:0.5 A5:0.5 C6:1 A5:1 "
         "B5:1 G5:0.5 B5:0.5 D6:1 B5:1 "
         "G5:0.5 F5:0.5 E5:0.5 D5:0.5 E5:1 B4:1 "
         "C5:0.5 D5:0.5 E5:0.5 G5:0.5 A5:2 "
         "A5:0.5 G5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 "
         "G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 G4:1 "
         "C5:0.5 E5:0.5 G5:0.5 C6:0.5 E6:1 C6:1 "
         "B5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 B4:1"},
    };
    t.bassVoice = Voice::Tuba;
    t.bassLevel = 0.5f;
    // Root on beat 1 and fifth on beat 3, each held for a quarter note; the strums below fill
    // beats 2 and 4.
    t.bassPattern = "R-..5-..";
    t.chordVoice = Voice::Pluck;
    t.chordLevel = 0.45f;
    t.chordPattern = "..x...x.";
    t.drumLevel = 0.5f;
    // Filled by position: the two empty strings are the open hat and the woodblock, and dropping
    // them would move the shaker pattern to the open hat.
    t.groove = {"9.......7.......", "....6.......6...", "3.2.3.2.3.2.3.2.", "", "",
                "..3...3...3...3."};
    t.fill = {"9.......7.......", "....6.......6.56", "3.2.3.2.3.2.....", "",
              "..........6.7.8.", "..3...3........."};
    // The fill falls on bars 8 and 16, the ends of the two melody lines.
    t.fillEvery = 8;
    t.reverbLevel = 0.18f;
    t.seed = 0x6D656E75ULL;
    return t;
}

// A driving A minor tune for the mine: a square-wave lead over a pumping bass, off-beat
// strums and a four-to-the-floor beat. Twenty-four bars in three phrases; the closing E major
// chord pulls back to A minor at the loop point.
Tune gameTheme() {
    // Eight bars, used for both the first and the third phrase, so bars 1-8 and 17-24 of the chord
    // list must stay alike.
    const std::string phraseA = "A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5 "
                                "D5:0.5 E5:0.5 C5:0.5 A4:0.5 E5:1 r:1 "
                                "F5:0.5 E5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 "
                                "G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 G4:1 "
                                "A4:0.5 C5:0.5 E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:0.5 E5:0.5 "
                                "G5:0.5 A5:0.5 E5:0.5 C5:0.5 A4:2 "
                                "F5:0.5 A5:0.5 C6:1 D6:0.5 B5:0.5 G5:1 "
                                "G#5:1 E5:0.5 G#5:0.5 B5:1 r:1";
    const std::string phraseB = "E5:1 G5:1 C6:1.5 B5:0.5 "
                                "D6:1 B5:1 G5:1.5 r:0.5 "
                                "C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 A5:1 "
                                "A5:1.5 G5:0.5 F5:1 r:1 "
                                "E5:0.5 F5:0.5 G5:0.5 E5:0.5 C6:1 G5:1 "
                                "D6:0.5 C6:0.5 B5:0.5 A5:0.5 G5:1 D5:1 "
                                "F5:0.5 G5:0.5 A5:0.5 C6:0.5 D6:1 C6:1 "
                                "B5:0.5 G#5:0.5 E5:0.5 G#5:0.5 B5:1 E5:1";
    Tune t;
    t.fileName = "game_background.mp3";
    t.beatsPerMinute = 138.0;
    t.beatsPerBar = 4;
    t.bars = {"Am", "Am", "F",  "G", "Am", "Am", "F G", "E", //
              "C",  "G",  "Am", "F", "C",  "G",  "F",   "E", //
              "Am", "Am", "F",  "G", "Am", "Am", "F G", "E"};
    t.melody = {
        {Voice::SquareLead, 0.42f, phraseA},
        {Voice::SquareLead, 0.42f, phraseB},
        {Voice::Xylophone, 0.65f, phraseA},
    };
    t.bassVoice = Voice::PluckBass;
    t.bassLevel = 0.42f;
    // A note on every eighth, without holds or rests; the strums fall on the second eighth of each
    // beat.
    t.bassPattern = "RROR5RO5";
    t.chordVoice = Voice::Pluck;
    t.chordLevel = 0.35f;
    t.chordPattern = ".x.x.x.x";
    t.drumLevel = 0.5f;
    // The closed hat leaves out step 15, where the open hat sounds instead.
    t.groove = {
        "9...7...9...7...", "....8.......8...", "4.3.4.3.4.3.4...", "..............4.", "", ""};
    t.fill = {"9...7...9.7.7...", "....8.......8.67", "4.3.4.3.4.3.....", "", "", ""};
    t.fillEvery = 8;
    t.reverbLevel = 0.12f;
    t.seed = 0x67616D65ULL;
    return t;
}

} // namespace

const std::vector<Tune>& Tunes::all() {
    static const std::vector<Tune> tunes{menuTheme(), gameTheme()};
    return tunes;
}

} // namespace resgen
