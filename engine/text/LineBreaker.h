#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Breaks a text into lines no wider than a width, only where Unicode's line-breaking rules
// (libunibreak) allow a break in the text's language, with the tailorings the game's languages
// need: Japanese and Chinese never start a line with a small kana or the prolonged sound mark,
// Korean breaks between words only. Line feeds always break. Each paragraph is balanced: of
// the layouts with the fewest lines it takes the narrowest, so no last line holds one word
// where a better break exists. Every piece between two break opportunities is measured once
// and every line once more, so the cost grows with the length of the text.
namespace engine {

class LineBreaker {
public:
    // The width in pixels of a run of text as drawn.
    using Measure = std::function<int(const std::string&)>;

    // language: a language tag ("en", "fr", "ja", "ko", "ru", "zh-cn"); "" for none.
    LineBreaker(std::string text, const std::string& language, Measure measure);

    // The lines for a width in pixels (at least 1). A word wider than the width on its own is
    // split between characters; spaces at the end of a line are dropped.
    std::vector<std::string> lines(int width) const;
    // The widest run of text that may not be broken, such as a word, in pixels.
    int widestPiece() const { return _widestPiece; }

private:
    // A run between two break opportunities, with the spaces that follow it.
    struct Piece {
        std::size_t begin = 0;
        std::size_t end = 0;        // after the trailing spaces
        std::size_t trimmedEnd = 0; // before them
        int width = 0;
        int trimmedWidth = 0;
        bool endsParagraph = false;
    };

    void findPieces(const std::string& language);
    Piece measured(std::size_t begin, std::size_t end, bool endsParagraph) const;
    std::vector<Piece> fitted(const std::vector<Piece>& paragraph, int width) const;
    void breakParagraph(const std::vector<Piece>& paragraph, int width,
                        std::vector<std::string>& out) const;
    std::string lineOf(const std::vector<Piece>& pieces, std::size_t first, std::size_t last) const;

    std::string _text;
    Measure _measure;
    std::vector<Piece> _pieces;
    // Code points that may not be split from the one before them (combining marks).
    std::vector<std::size_t> _clusterStarts;
    int _widestPiece = 0;
};

} // namespace engine
