// Pieces of a control's text for a screen reader, found by Qt's boundary finder.
#include "controls/accessible_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace ui {

namespace {

// Where the finder puts the ends of pieces, from the start of the text to its end. The finder
// says -1 once it has passed the end, and the walk stops there.
QList<int> finder_ends(QTextBoundaryFinder::BoundaryType type, const QString& text)
{
    // A word's boundaries are also the places it may break; the ends of words and of the gaps
    // between them are those that start or end a piece, as Qt's own reading counts them.
    constexpr auto kEnds = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QList<int> ends{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (at == text.size() || (finder.boundaryReasons() & kEnds))
            ends.append(int(at));
    }
    return ends;
}

// The offsets that divide the text into pieces of the boundary: 0 first, the length last.
QList<int> piece_ends(const QString& text, QAccessible::TextBoundaryType boundary,
                      const QList<int>& line_starts)
{
    const int length = int(text.size());
    QList<int> ends;
    switch (boundary) {
    case QAccessible::CharBoundary:
        ends = finder_ends(QTextBoundaryFinder::Grapheme, text);
        break;
    case QAccessible::WordBoundary:
        ends = finder_ends(QTextBoundaryFinder::Word, text);
        break;
    case QAccessible::SentenceBoundary:
        ends = finder_ends(QTextBoundaryFinder::Sentence, text);
        break;
    case QAccessible::ParagraphBoundary:
        // The line feed belongs to the paragraph it ends.
        ends.append(0);
        for (int i = 0; i < length; ++i)
            if (text[i] == QChar::LineFeed)
                ends.append(i + 1);
        break;
    case QAccessible::LineBoundary:
        ends.append(0);
        for (int start : line_starts)
            if (start > ends.back() && start < length)
                ends.append(start);
        break;
    case QAccessible::NoBoundary:
        ends.append(0);
        break;
    }
    if (ends.back() != length)
        ends.append(length);
    return ends;
}

}  // namespace

TextPiece text_piece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     TextSide side, const QList<int>& line_starts)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (length == 0 || offset < 0 || offset > length)
        return {};
    if (boundary == QAccessible::NoBoundary) {
        if (side != TextSide::at)
            return {};
        return {text, 0, length};
    }

    const QList<int> ends = piece_ends(text, boundary, line_starts);
    const int pieces = int(ends.size()) - 1;
    // The piece holding the offset; at the end a character has none, the larger pieces the
    // last, and the character before the end is the one before nothing.
    int at = int(std::upper_bound(ends.begin(), ends.end(), offset) - ends.begin()) - 1;
    if (offset == length)
        at = boundary == QAccessible::CharBoundary ? pieces : pieces - 1;
    const int wanted = side == TextSide::before ? at - 1 : side == TextSide::at ? at : at + 1;
    if (wanted < 0 || wanted >= pieces)
        return {};
    const int start = ends[wanted], end = ends[wanted + 1];
    return {text.mid(start, end - start), start, end};
}

}  // namespace ui
