#include "platform/QtDialogs.h"

#include "platform/ModalScope.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// "Description (*.a;*.b)|*.a;*.b|..." becomes Qt's list "Description (*.a *.b)", one filter
// each. Qt reads the patterns in the brackets, separated by blanks: the brackets are written
// anew from the pattern, whatever the description shows.
QStringList toQtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const qsizetype bracket = description.lastIndexOf(QLatin1Char('('));
        if (bracket > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(bracket).trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// The extension a filter's first pattern gives a name ("*.csv" gives "csv"); none for "*".
QString extensionOf(const QString &qtFilter)
{
    const qsizetype open = qtFilter.lastIndexOf(QStringLiteral("(*."));
    if (open < 0)
        return QString();
    const QString pattern = qtFilter.mid(open + 3).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
    return pattern.contains(QLatin1Char('*')) ? QString() : pattern;
}

} // namespace

QtDialogs::QtDialogs(QWidget *parent)
    : parent_(parent)
{
}

void QtDialogs::setParent(QWidget *parent)
{
    parent_ = parent;
}

MessageAnswer QtDialogs::showMessage(const QString &prompt, MessageButtons buttons, MessageIcon icon,
                                     const QString &title)
{
    const bool question = buttons != MessageButtons::Ok;
    QMessageBox box(toQtIcon(icon), title, prompt, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent_);
    // A Return pressed out of habit, or one meant for the menu before the box came up, must not
    // delete a card or a set, nor throw away what was typed.
    if (buttons == MessageButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    // Prompts carry set names and card text: "a<b>c" is a name, never markup.
    box.setTextFormat(Qt::PlainText);
    ModalScope modal;
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Closing the box by Escape or its frame is taken as No: no box here offers Cancel.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &startText)
{
    QInputDialog box(parent_);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(startText);
    // A long prompt wraps instead of stretching the box across the screen.
    if (auto *label = box.findChild<QLabel *>())
        label->setWordWrap(true);
    ModalScope modal;
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

QString QtDialogs::openFile(const OpenFileRequest &request)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // No "file must exist" flag is given: a typed name comes back as it is and is looked up
    // in the working directory by the caller.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(request.initialFolder);
    dialog.setNameFilters(toQtNameFilters(request.filter));
    ModalScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString chosen = dialog.selectedFiles().constFirst();
    // A path longer than the caller allows is not cut to a different name: it is refused.
    if (request.maxFileNameLength > 0 && chosen.size() > request.maxFileNameLength)
        return QString();
    return chosen;
}

SaveFileChoice QtDialogs::saveFile(const OpenFileRequest &request)
{
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(request.initialFolder);
    const QStringList filters = toQtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the chosen filter's, before the dialog asks
    // whether to replace a file of that name.
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(extensionOf(filters.constFirst()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    ModalScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(),
            static_cast<int>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))};
}
