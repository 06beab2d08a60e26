// How a screen reader reads a control's text piece by piece: the character, word, sentence,
// paragraph or line before, at or after an offset. Every control with a text interface answers
// these through here.
//
// Qt 6.4's own answers (the defaults of QAccessibleTextInterface, which its line edit uses too)
// never return for some texts: they step a QTextBoundaryFinder on after the end of the text,
// where it gives -1 for ever. Words of Japanese, runs of full-width blanks, or a sentence asked
// for at the end of "1" put the game into that loop.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace ui {

// Which piece a query wants: the one holding the offset, or its neighbour on either side.
enum class TextSide { before, at, after };

// A piece of a text and where it stands in it; nothing at -1, -1.
struct TextPiece {
    QString text;
    int start = -1;
    int end = -1;
};

// The piece of `text` on `side` of `offset`. An offset of -1 is the end of the text, as AT-SPI
// has it; any other offset outside 0 to the length gives nothing. Characters, words and
// sentences are those QTextBoundaryFinder finds, words and the gaps between them taking turns;
// paragraphs end after each line feed; lines begin at `line_starts` (increasing offsets; none
// for a text of one line). At the end of the text the piece "at" it is the last word, sentence,
// paragraph or line, the one the end closes; a character has nothing at the end.
// NoBoundary gives the whole text at any offset, and nothing before or after it.
TextPiece text_piece(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     TextSide side, const QList<int>& line_starts = {});

// The piece in the form QAccessibleTextInterface answers with.
inline QString answer(const TextPiece& piece, int* start, int* end)
{
    *start = piece.start;
    *end = piece.end;
    return piece.text;
}

}  // namespace ui
