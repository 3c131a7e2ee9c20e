/*
 * Cuts a text into pieces at the places libunibreak allows a break, then lays the pieces out as
 * lines for a given width. The constructor does the language-dependent work once: findPieces()
 * cuts and measures the pieces and records where characters begin. lines() only reads that state,
 * so it can be called again with another width. It gathers pieces into paragraphs for
 * breakParagraph(), which splits over-wide pieces, fills lines greedily, narrows them for balance
 * and checks the drawn width. Positions are byte offsets into the UTF-8 text.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <linebreak.h>
#include <linebreakdef.h>
#include <mutex>
#include <utility>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

// Stands in for a character whose class a language tailors: a non-starter and a letter.
constexpr char32_t NON_STARTER = 0x309D;
constexpr char32_t LETTER = U'a';

// These characters close a piece but are left out of it, so they are neither measured nor returned
// in a line.
bool isLineEnd(char32_t cp) {
    return cp == U'\n' || cp == U'\r' || cp == 0x0B || cp == 0x0C || cp == 0x85 || cp == 0x2028 ||
           cp == 0x2029;
}

// The table closes with an LBP_Undefined entry, whose address serves as the past-the-end pointer
// of the binary search in classOf().
const LineBreakProperties* endOfTable() {
    const LineBreakProperties* last = lb_prop_default;
    while (last->prop != LBP_Undefined) {
        ++last;
    }
    return last;
}

// The class libunibreak's table gives a code point, before any tailoring.
LineBreakClass classOf(char32_t cp) {
    static const LineBreakProperties* const last = endOfTable();
    const LineBreakProperties* first = lb_prop_default;
    // Finds the first range that starts after cp, so the range before it is the sole one that can
    // hold cp. A code point in a gap between ranges gets LBP_XX.
    const LineBreakProperties* it = std::upper_bound(
        first, last, cp, [](char32_t c, const LineBreakProperties& p) { return c < p.start; });
    if (it == first || cp > (it - 1)->end) {
        return LBP_XX;
    }
    return (it - 1)->prop;
}

// Compares two characters at most, so "zh-cn" matches "zh"; an empty language matches no code.
bool hasPrefix(const std::string& language, const char* code) {
    return language.compare(0, 2, code) == 0;
}

// The code point libunibreak is given in place of cp: Japanese and Chinese set small kana as
// non-starters (strict breaking), Korean sets Hangul as letters (breaks at spaces only).
char32_t tailored(char32_t cp, LineBreakClass cls, const std::string& language) {
    if ((hasPrefix(language, "ja") || hasPrefix(language, "zh")) && cls == LBP_CJ) {
        return NON_STARTER;
    }
    if (hasPrefix(language, "ko") &&
        (cls == LBP_H2 || cls == LBP_H3 || cls == LBP_JL || cls == LBP_JV || cls == LBP_JT)) {
        return LETTER;
    }
    return cp;
}

// The first piece of each line, filling every line as far as the width allows.
std::vector<std::size_t> greedyStarts(const std::vector<int>& widths,
                                      const std::vector<int>& trimmedWidths, long width) {
    std::vector<std::size_t> starts{0};
    long used = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Spaces count between pieces but not at the end of a line, hence the trimmed width here
        // and the full width below. The first test gives every line a piece, however wide. With
        // full widths 50, 50, 40, trimmed widths of 40 and a width of 90, the second piece just
        // fits (50 + 40) and the third starts a line.
        if (i > starts.back() && used + trimmedWidths[i] > width) {
            starts.push_back(i);
            used = 0;
        }
        used += widths[i];
    }
    return starts;
}

} // namespace

LineBreaker::LineBreaker(std::string text, const std::string& language, Measure measure)
    : _text(std::move(text)), _measure(std::move(measure)) {
    // Measures pieces of _text, so both _text and _measure must be set before this call.
    findPieces(language);
    for (const Piece& piece : _pieces) {
        _widestPiece = std::max(_widestPiece, piece.trimmedWidth);
    }
}

void LineBreaker::findPieces(const std::string& language) {
    static std::once_flag tables;
    std::call_once(tables, init_linebreak);
    std::vector<utf32_t> codePoints;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < _text.size();) {
        offsets.push_back(i);
        const char32_t cp = Utf8::next(_text, i);
        const LineBreakClass cls = classOf(cp);
        // A combining mark stays with the character before it, so no split may fall there. A mark
        // that opens the text has nothing to join and starts a cluster.
        if (cls != LBP_CM || _clusterStarts.empty()) {
            _clusterStarts.push_back(offsets.back());
        }
        codePoints.push_back(tailored(cp, cls, language));
    }
    // The closing offset lets offsets[k + 1] be read for the last code point too.
    offsets.push_back(_text.size());
    std::vector<char> breaks(codePoints.size());
    if (!codePoints.empty()) {
        set_linebreaks_utf32(codePoints.data(), codePoints.size(), language.c_str(), breaks.data());
    }

    std::size_t begin = 0;
    for (std::size_t k = 0; k < codePoints.size(); ++k) {
        if (breaks[k] != LINEBREAK_ALLOWBREAK && breaks[k] != LINEBREAK_MUSTBREAK) {
            continue;
        }
        std::size_t end = offsets[k + 1];
        const bool lineEnd = isLineEnd(codePoints[k]);
        if (lineEnd) {
            end = offsets[k];
            // No break falls inside a CR LF pair, so both characters are dropped here: "ab\r\n"
            // gives a piece that ends at offset 2.
            if (codePoints[k] == U'\n' && k > 0 && codePoints[k - 1] == U'\r') {
                end = offsets[k - 1];
            }
        }
        _pieces.push_back(measured(begin, end, breaks[k] == LINEBREAK_MUSTBREAK));
        begin = offsets[k + 1];
        // A line end that closes the text opens one more, empty paragraph: "a\n" gives the lines
        // "a" and "".
        if (lineEnd && k + 1 == codePoints.size()) {
            _pieces.push_back(measured(begin, begin, true));
        }
    }
    // An empty text still yields one empty line.
    if (_pieces.empty()) {
        _pieces.push_back(measured(0, 0, true));
    }
}

LineBreaker::Piece LineBreaker::measured(std::size_t begin, std::size_t end,
                                         bool endsParagraph) const {
    Piece piece;
    piece.begin = begin;
    piece.end = end;
    piece.trimmedEnd = end;
    while (piece.trimmedEnd > begin && _text[piece.trimmedEnd - 1] == ' ') {
        --piece.trimmedEnd;
    }
    piece.endsParagraph = endsParagraph;
    if (piece.trimmedEnd > begin) {
        piece.trimmedWidth = _measure(_text.substr(begin, piece.trimmedEnd - begin));
    }
    // Without trailing spaces the two widths are equal, which saves a second measurement.
    piece.width =
        piece.trimmedEnd == end ? piece.trimmedWidth : _measure(_text.substr(begin, end - begin));
    return piece;
}

// The paragraph's pieces with each one wider than the width split between characters.
std::vector<LineBreaker::Piece> LineBreaker::fitted(const std::vector<Piece>& paragraph,
                                                    int width) const {
    std::vector<Piece> pieces;
    for (const Piece& piece : paragraph) {
        if (piece.trimmedWidth <= width) {
            pieces.push_back(piece);
            continue;
        }
        // The first cluster start after the piece's own beginning. The last cluster runs to
        // piece.end and so keeps the trailing spaces: "abc " becomes "a", "b" and "c ".
        auto cluster = std::upper_bound(_clusterStarts.begin(), _clusterStarts.end(), piece.begin);
        std::size_t begin = piece.begin;
        while (begin < piece.trimmedEnd) {
            const std::size_t next = cluster != _clusterStarts.end() && *cluster < piece.trimmedEnd
                                         ? *cluster++
                                         : piece.end;
            pieces.push_back(measured(begin, next, false));
            begin = next;
        }
    }
    return pieces;
}

void LineBreaker::breakParagraph(const std::vector<Piece>& paragraph, int width,
                                 std::vector<std::string>& out) const {
    const std::vector<Piece> pieces = fitted(paragraph, width);
    std::vector<int> widths;
    std::vector<int> trimmedWidths;
    int narrowest = 1;
    for (const Piece& piece : pieces) {
        widths.push_back(piece.width);
        trimmedWidths.push_back(piece.trimmedWidth);
        narrowest = std::max(narrowest, piece.trimmedWidth);
    }
    std::vector<std::size_t> starts = greedyStarts(widths, trimmedWidths, width);
    // Balancing: the narrowest width that still needs no more lines.
    const std::size_t fewest = starts.size();
    // No line can be narrower than its widest piece, so the search starts there. The number of
    // lines never grows with the width, which makes halving valid. Four pieces 50 wide, 40
    // trimmed, in a width of 145 fill greedily as three and one; the search ends at 90, the least
    // width for two lines, and gives two and two.
    int low = std::min(narrowest, width);
    int high = width;
    while (fewest > 1 && low < high) {
        const int mid = low + (high - low) / 2;
        if (greedyStarts(widths, trimmedWidths, mid).size() <= fewest) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    if (fewest > 1) {
        starts = greedyStarts(widths, trimmedWidths, high);
    }
    // The sums leave out kerning across pieces; a line that is wider as drawn gives its last
    // pieces to the next line.
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t first = starts[line];
        std::size_t last = line + 1 < starts.size() ? starts[line + 1] : pieces.size();
        std::string text = lineOf(pieces, first, last);
        // Compared with the full width, not the balanced one. One piece always stays, so the loop
        // moves on even when that piece alone is too wide.
        while (last - first > 1 && _measure(text) > width) {
            --last;
            text = lineOf(pieces, first, last);
        }
        if (line + 1 < starts.size()) {
            // The next line is handled later in this same loop, so the pieces it takes over are
            // measured with it.
            starts[line + 1] = last;
        } else if (last < pieces.size()) {
            // The last line has no successor, so the pieces it gives up open a new line, which the
            // loop then visits.
            starts.push_back(last);
        }
        out.push_back(std::move(text));
    }
}

std::string LineBreaker::lineOf(const std::vector<Piece>& pieces, std::size_t first,
                                std::size_t last) const {
    if (first >= last) {
        return std::string();
    }
    // Pieces of one paragraph adjoin in the text, so a single cut keeps the spaces between them
    // and drops those after the last.
    return _text.substr(pieces[first].begin, pieces[last - 1].trimmedEnd - pieces[first].begin);
}

std::vector<std::string> LineBreaker::lines(int width) const {
    std::vector<std::string> out;
    std::vector<Piece> paragraph;
    for (const Piece& piece : _pieces) {
        paragraph.push_back(piece);
        // Pieces are laid out only once one that ends the paragraph arrives, so the last piece of
        // the text must carry the flag.
        if (piece.endsParagraph) {
            breakParagraph(paragraph, std::max(width, 1), out);
            paragraph.clear();
        }
    }
    return out;
}

} // namespace engine
