#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "rates/nbp_rates.h"
#include "rates/net/nbp_fetch.h"

class QNetworkAccessManager;
class QPushButton;

// Where the update takes the NBP's rates from: the archive first, then the
// current table, which adds a decision the archive does not list yet.
struct NbpSources {
    QStringList addresses{QString::fromLatin1(kNbpArchiveAddress), QString::fromLatin1(kNbpCurrentTableAddress)};
    NbpFetchLimits limits;
};

// "Pobieranie stawek z NBP…": downloads every address when shown, with a busy
// cursor, and closes by itself: accepted when every file came and reads, with
// the rates in rates(); rejected with error() saying what failed. "Anuluj"
// (or Escape) stops the downloads and rejects with no error.
class NbpFetchDialog : public QDialog {
    Q_OBJECT
public:
    explicit NbpFetchDialog(const NbpSources& sources, QWidget* parent = nullptr);
    ~NbpFetchDialog() override;

    const NbpRates& rates() const { return m_rates; }
    const QString& error() const { return m_error; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();
    void downloaded(size_t index, const QByteArray& body, const QString& error);
    void end(const QString& error, bool fetched);

    NbpSources m_sources;
    QNetworkAccessManager* m_manager;
    std::vector<std::unique_ptr<NbpDownload>> m_downloads;
    std::vector<QByteArray> m_bodies;
    size_t m_pending = 0;
    bool m_started = false;
    bool m_busy = false;
    NbpRates m_rates;
    QString m_error;
    QPushButton* m_cancel;
};
