#pragma once

#include <QString>

// The text of a PDF file as poppler's pdftotext reads it (in the order it was drawn, with
// -raw); the empty text when it could not be read, after failing the test.
QString pdfText(const QString &pdfFile, bool raw = true);

// The text with every run of white space and bidirectional marks removed and canonical forms composed compatibly
// (NFKC), so that a line broken in a new place or a glyph mapped back to its presentation
// form still compares equal.
QString comparable(const QString &text);
