#include "widgets/qt_user_interaction.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressDialog>
#include <QUrl>

namespace {

// A box that waits for the user shows the ordinary pointer, also when it comes
// up in the middle of work under the busy cursor.
class PointerWhileAsking {
public:
    PointerWhileAsking() : m_overBusy(QApplication::overrideCursor() != nullptr)
    {
        if (m_overBusy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~PointerWhileAsking()
    {
        if (m_overBusy)
            QApplication::restoreOverrideCursor();
    }
    PointerWhileAsking(const PointerWhileAsking&) = delete;
    PointerWhileAsking& operator=(const PointerWhileAsking&) = delete;

private:
    bool m_overBusy;
};

}  // namespace

QString QtNameFilters(const QString& pairedFilter)
{
    const QStringList parts = pairedFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // Qt reads the patterns from the brackets; several are parted by blanks.
        QString qtPatterns = patterns;
        qtPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.contains(QLatin1Char('(')) || qtPatterns.isEmpty())
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, qtPatterns);
    }
    return filters.join(QStringLiteral(";;"));
}

void QtUserInteraction::warn(const QString& message)
{
    const PointerWhileAsking pointer;
    QMessageBox box(m_parent);
    box.setWindowTitle(QStringLiteral("UWAGA !"));
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setStandardButtons(QMessageBox::Ok);
    // The refusal stands out: large bold yellow letters, centred, on a dark ground.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = label->font();
        font.setPixelSize(18);
        font.setBold(true);
        label->setFont(font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, QColor(0, 0, 128));
        colours.setColor(QPalette::WindowText, QColor(255, 255, 0));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(12);
        // Short messages stay on one line; long ones wrap at a readable width.
        const int oneLine = QFontMetrics(font).horizontalAdvance(message) + 2 * label->margin() + 8;
        label->setMinimumWidth(qMin(oneLine, 560));
    }
    QApplication::beep();
    box.exec();
}

bool QtUserInteraction::confirm(const QString& question)
{
    const PointerWhileAsking pointer;
    return QMessageBox::question(m_parent, QApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtUserInteraction::confirmRemoval(const QString& question)
{
    const PointerWhileAsking pointer;
    return QMessageBox::question(m_parent, QApplication::applicationDisplayName(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

UserInteraction::SaveAnswer QtUserInteraction::askToSave(const QString& question)
{
    const PointerWhileAsking pointer;
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question, QMessageBox::NoButton,
                    m_parent);
    QPushButton* save = box.addButton(QStringLiteral("Zapisz"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QStringLiteral("Nie zapisuj"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == dontSave)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

void QtUserInteraction::notice(const QString& message)
{
    const PointerWhileAsking pointer;
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), message);
}

void QtUserInteraction::showError(const QString& message)
{
    const PointerWhileAsking pointer;
    QMessageBox::critical(m_parent, QApplication::applicationDisplayName(), message);
}

QString QtUserInteraction::fileName(bool save, const QString& filter, const QString& defaultSuffix)
{
    const PointerWhileAsking pointer;
    QFileDialog dialog(m_parent);
    dialog.setNameFilter(QtNameFilters(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = defaultSuffix;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (m_recentFolders) {
        const QString folder = m_recentFolders->value(filter);
        if (!folder.isEmpty() && QDir(folder).exists())
            dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    if (m_recentFolders)
        m_recentFolders->insert(filter, QFileInfo(chosen).absolutePath());
    return chosen;
}

QString QtUserInteraction::openFileName(const QString& filter, const QString& defaultSuffix)
{
    return fileName(false, filter, defaultSuffix);
}

QString QtUserInteraction::saveFileName(const QString& filter, const QString& defaultSuffix)
{
    return fileName(true, filter, defaultSuffix);
}

int QtUserInteraction::showModal(QDialog* dialog)
{
    const PointerWhileAsking pointer;
    return dialog->exec();
}

void QtUserInteraction::openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void QtUserInteraction::beginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUserInteraction::endWait()
{
    QApplication::restoreOverrideCursor();
}

TaskProgress QtUserInteraction::startTask(const QString& label)
{
    endTask();
    // A task starts from a button or a file dialog: what was on screen a moment
    // ago (the file dialog just closed) is painted over before the window stops
    // answering for a while. The user's input waits.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The dialog comes up by itself once the task looks like taking over a
    // second; until then it costs nothing and the work runs undisturbed.
    m_progress = new QProgressDialog(label, QStringLiteral("Anuluj"), 0, 1000, m_parent);
    m_progress->setWindowTitle(QApplication::applicationDisplayName());
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setMinimumDuration(1000);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setValue(0);
    m_shownPermille = 0;
    return [this](qint64 done, qint64 total) { return reportProgress(done, total); };
}

bool QtUserInteraction::reportProgress(qint64 done, qint64 total)
{
    if (!m_progress)
        return true;
    // Only a change the bar can show is passed on: each one lets the dialog
    // handle its events, "Anuluj" among them.
    const int permille = total > 0 ? int(qBound(qint64(0), done * 1000 / total, qint64(1000))) : 0;
    if (permille != m_shownPermille) {
        m_shownPermille = permille;
        m_progress->setValue(permille);
        if (m_progress->isVisible() && !m_pointerOverProgress) {
            // "Anuluj" is for clicking: the ordinary pointer while the dialog is up.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            m_pointerOverProgress = true;
        }
    }
    return !m_progress || !m_progress->wasCanceled();
}

void QtUserInteraction::endTask()
{
    delete m_progress;
    m_shownPermille = -1;
    if (m_pointerOverProgress) {
        QApplication::restoreOverrideCursor();
        m_pointerOverProgress = false;
    }
}

DayNumber QtUserInteraction::today()
{
    return FromQDate(QDate::currentDate());
}
