// The dialogs; what they answer once the program is leaving is LeavingRules'.
#include "platform/dialogs.h"

#include "platform/leaving.h"
#include "platform/lineend.h"
#include "platform/leavingrules.h"
#include "platform/messagebox.h"
#include "platform/modalscope.h"
#include "platform/qttimer.h"
#include "platform/typeaheadguard.h"

#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

Dialogs::Dialogs(Leaving &leaving)
    : m_leaving(leaving)
{
    m_clock = [] {
        static QElapsedTimer elapsed;
        if (!elapsed.isValid())
            elapsed.start();
        return elapsed.elapsed();
    };
}

QString Dialogs::displayText(QString text)
{
    text.replace(Crlf, QLatin1String("\n"));
    return text;
}

Runtime::Answer Dialogs::messageBox(const QString &prompt, Runtime::Buttons buttons, const QString &title)
{
    if (m_leaving.isLeaving())
        return LeavingRules::answer(buttons);
    ModalScope modal(m_leaving);
    MessageBox box(QMessageBox::NoIcon, title, displayText(prompt),
                   buttons == Runtime::Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                   ModalScope::parentFor(m_mainWindow));
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    // Set, not left to the style: some themes put No first and would let
    // Enter answer No.
    box.setDefaultButton(buttons == Runtime::Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // Opened by the clock (the round's end), it takes no key the player was
    // typing into the window behind.
    const TypeAheadGuard guard(&box, m_clock, QtTimer::firing());
    const int result = box.exec();
    if (m_leaving.isLeaving())
        return LeavingRules::answer(buttons);
    if (buttons == Runtime::Buttons::Ok)
        return Runtime::Answer::Ok;
    return result == QMessageBox::Yes ? Runtime::Answer::Yes : Runtime::Answer::No;
}

QString Dialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    if (m_leaving.isLeaving())
        return LeavingRules::text(defaultText);
    ModalScope modal(m_leaving);
    QInputDialog dialog(ModalScope::parentFor(m_mainWindow));
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // The prompt carries a player's name or word: never rich text.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // Its layout sets its size from its controls: the text field is widened,
    // by as much as the layout's margins leave of the title's width.
    if (auto *field = dialog.findChild<QLineEdit *>()) {
        const QStyle *style = dialog.style();
        const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog)
            + style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
        field->setMinimumWidth(MessageBox::titleWidthOnScreen(dialog) - margins);
    }
    const TypeAheadGuard guard(&dialog, m_clock, QtTimer::firing());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (m_leaving.isLeaving())
        return LeavingRules::text(dialog.textValue());
    return accepted ? dialog.textValue() : QString();
}

Runtime::Answer Dialogs::warningBox(const QString &prompt, Runtime::Buttons buttons, const QString &title)
{
    if (m_leaving.isLeaving())
        return LeavingRules::answer(buttons);
    ModalScope modal(m_leaving);
    MessageBox box(QMessageBox::Warning, title, displayText(prompt), QMessageBox::NoButton,
                   ModalScope::parentFor(m_mainWindow));
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("warningBox"));
    QAbstractButton *retry = nullptr;
    if (buttons == Runtime::Buttons::RetryLeave) {
        // No escape button: the player chooses, the close box does nothing.
        retry = box.addButton(tr("&Retry"), QMessageBox::AcceptRole);
        box.addButton(tr("E&xit Without Saving"), QMessageBox::DestructiveRole);
        box.setDefaultButton(qobject_cast<QPushButton *>(retry));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    if (m_leaving.isLeaving())
        return LeavingRules::answer(buttons);
    if (buttons != Runtime::Buttons::RetryLeave)
        return Runtime::Answer::Ok;
    return box.clickedButton() == retry ? Runtime::Answer::Retry : Runtime::Answer::Leave;
}
