/*
 * Downloads every NBP address at the same time when the dialog is first shown. The bodies are
 * stored by their index, and once all have arrived they are parsed in address order. Every
 * outcome, whether success, the first error or a cancel, goes through end(). end() drops the
 * downloads, restores the busy cursor once and then accepts or rejects. m_started keeps start() to
 * a single run, and m_busy pairs each set of the override cursor with exactly one restore.
 */
#include "rates/gui/nbp_fetch_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

NbpFetchDialog::NbpFetchDialog(const NbpSources& sources, QWidget* parent)
    : QDialog(parent), m_sources(sources), m_manager(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("NbpFetchDialog"));
    setWindowTitle(QStringLiteral("Aktualizacja stawek z NBP"));
    auto* label = new QLabel(QStringLiteral("Pobieranie stóp procentowych NBP…"), this);
    auto* progress = new QProgressBar(this);
    // A range of 0 to 0 turns the bar into a moving busy indicator.
    progress->setRange(0, 0);   // no figure to show, only that it goes on
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &NbpFetchDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(progress);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

NbpFetchDialog::~NbpFetchDialog()
{
    // If the dialog is destroyed mid-download, the cursor is still restored, keeping the override
    // cursors balanced.
    if (m_busy)
        QGuiApplication::restoreOverrideCursor();
}

void NbpFetchDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show. m_started makes a second show leave the downloads alone.
    if (!m_started)
        start();
}

void NbpFetchDialog::start()
{
    m_started = true;
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_bodies.assign(static_cast<size_t>(m_sources.addresses.size()), QByteArray());
    m_pending = m_bodies.size();
    // Every download is created and connected before any is started, so no finished signal can
    // arrive unheard. The lambda captures the index so that each body lands in its own slot.
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        m_downloads.push_back(std::make_unique<NbpDownload>(m_manager, m_sources.limits));
        connect(m_downloads.back().get(), &NbpDownload::finished, this,
                [this, i](const QByteArray& body, const QString& error) { downloaded(i, body, error); });
    }
    for (size_t i = 0; i < m_downloads.size(); ++i)
        m_downloads[i]->start(m_sources.addresses.at(static_cast<qsizetype>(i)));
}

void NbpFetchDialog::downloaded(size_t index, const QByteArray& body, const QString& error)
{
    // The first failed download ends the whole fetch, and the other downloads are dropped in
    // end().
    if (!error.isEmpty()) {
        end(error, false);
        return;
    }
    m_bodies[index] = body;
    if (--m_pending > 0)
        return;
    // Read in the order of the addresses, so that the current table comes last and wins.
    NbpRates rates;
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        // Every body adds to the same NbpRates. A body that does not read stops the update, and
        // m_rates is left as it was.
        const QString failure = ReadNbpRatesXml(m_bodies[i], m_sources.addresses.at(static_cast<qsizetype>(i)), &rates);
        if (!failure.isEmpty()) {
            end(failure, false);
            return;
        }
    }
    m_rates = rates;
    end({}, true);
}

void NbpFetchDialog::reject()
{
    // Stopped by the user: nothing to report.
    end({}, false);
}

void NbpFetchDialog::end(const QString& error, bool fetched)
{
    // m_error is empty after both success and a cancel, so callers tell them apart by the dialog's
    // result.
    m_error = error;
    // One of them may be the sender, so they go once its signal has returned;
    // a download still running stops as it goes.
    for (auto& download : m_downloads) {
        // Disconnecting first means a download that finishes late never calls downloaded() after
        // end(). release() hands ownership from the unique_ptr to deleteLater.
        download->disconnect(this);
        download.release()->deleteLater();
    }
    m_downloads.clear();
    m_pending = 0;
    // The flag makes a second end(), for example a cancel after completion, leave the cursor stack
    // alone.
    if (m_busy) {
        m_busy = false;
        QGuiApplication::restoreOverrideCursor();
    }
    // The base reject is called directly, because the overridden reject would call end() again.
    if (fetched)
        accept();
    else
        QDialog::reject();
}
