#pragma once

#include "presentation/FoldSheet.h"

#include <QCoreApplication>
#include <QString>

#include <string>

class Dialogs;
class Printer;
class PrintDocument;
class Settings;
class QWidget;

// Print Flashcard and Print Set: the fold sheets of presentation/ on a printer, or, where no
// printer is set up, in a PDF file if the user likes. The window is never dressed for paper:
// the sheets are drawn apart from it, so it looks the same before and after.
class PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)

public:
    PrintCommands(Dialogs &dialogs, Printer &printer, Settings &settings, QWidget *window);

    // The card as the card boxes show it, straight on the default printer.
    void printCard(const PrintedCard &card, const CardLook &look, const QString &setName);
    // Every card of the set file (a bare name in the working folder): how many to a page (the
    // last choice offered again, from one run to the next), Qt's print preview, then the
    // printer chosen there.
    void printSet(const std::string &setFile, const QString &setName, const CardLook &look);

private:
    // With no printer to print on: offers to save the pages as a PDF file instead.
    void offerPdf(const PrintDocument &document, const QString &prompt, const QString &title, const QString &fileName);
    void reportError(const QString &prompt, const QString &title);

    Dialogs &dialogs_;
    Printer &printer_;
    Settings &settings_;
    QWidget *window_;
};
