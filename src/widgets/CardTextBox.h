#pragma once

#include <QPlainTextEdit>

#include <optional>

// A multi-line text box that takes at most a given number of typed or pasted characters.
// Text put in by the program (setPlainText) is never cut.
//
// A side of a card is shown whole up to WholeSideLimit characters. Of a longer side only its
// first PartShown characters are shown, under a note of its full length and followed by an
// ellipsis: the box lays a paragraph out in more than linear time in its length, so a side of
// megabytes would hold the window for minutes, and no one reads that far in a card box. What
// is shown is never the card: the card stays as stored in the set.
class CardTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int TypingLimit = 200;
    static constexpr qsizetype WholeSideLimit = 10000;
    static constexpr qsizetype PartShown = 1000;

    // A side as a box shows it: its whole text, or the first PartShown characters of a side
    // longer than WholeSideLimit; and its full length.
    struct ShownSide {
        QString beginning;
        qsizetype length = 0;
        bool operator==(const ShownSide &) const = default;
    };

    explicit CardTextBox(QWidget *parent = nullptr);

    // The text exactly as put in or typed. toPlainText() turns no-break spaces into plain
    // ones, so a side read back from it would no longer match its stored record.
    QString cardText() const;

    void showSide(const ShownSide &side);
    // False while the box shows only the beginning of a longer side: until its text is next
    // changed in any way, cardText() is not that side.
    bool showsWholeSide() const;
    // True while the box shows the beginning of exactly this long side.
    bool showsPartOf(const ShownSide &side) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype room() const;

    std::optional<ShownSide> partShown_;
    QTextOption::WrapMode wholeSideWrap_; // the box's own
};
