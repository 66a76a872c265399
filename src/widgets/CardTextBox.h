#pragma once

#include <QPlainTextEdit>

// A multi-line text box that takes at most a given number of typed or pasted characters.
// Text put in by the program (setPlainText) is never cut.
class CardTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int TypingLimit = 200;

    explicit CardTextBox(QWidget *parent = nullptr);

    // The text exactly as put in or typed. toPlainText() turns no-break spaces into plain
    // ones, so a side read back from it would no longer match its stored record.
    QString cardText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    qsizetype room() const;
};
