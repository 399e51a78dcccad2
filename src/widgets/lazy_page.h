#pragma once
#include <QWidget>
#include <functional>

// A page of a tab widget whose contents are made when first needed, so that
// start-up pays only for the page in sight. It stands in the tab under the
// contents' object name; `contents()` makes them (once) and lays them over it.
// Example: pages->addTab(new LazyPage("ratesPage", [] { return new RatesPage; }), "Stawki");
class LazyPage : public QWidget {
    Q_OBJECT
public:
    LazyPage(const QString& objectName, std::function<QWidget*()> make, QWidget* parent = nullptr);

    QWidget* contents();
    bool isBuilt() const { return m_contents != nullptr; }

signals:
    void built(QWidget* contents);

private:
    std::function<QWidget*()> m_make;
    QWidget* m_contents = nullptr;
};
