// A probe that the end-to-end matrix loads into the real program through Qt's generic plugin
// hook (QT_QPA_GENERIC_PLUGINS=ambrelfitprobe, QT_PLUGIN_PATH naming the folder above
// generic/). Once the preferences window has been on the screen for a moment, it shows each
// tab in turn, measures every text as the unit tests do, shows the first tab again and
// writes what it found to the file AMBREL_FIT_REPORT names:
//   tabs T texts N
//   <tab's button> <control> width "<text>" needs W px, has H; ...   (one line per cut text)
//   <tab's button> the window X,Y WxH is not within the work area X,Y WxH (one per such tab)
// The report is written whole under its name (through a temporary file), so a reader never
// sees half of it. With AMBREL_FIT_GRABS set, each tab is also saved as the window draws it,
// to <AMBREL_FIT_GRABS>-<tab's button>.png, for a person to look at.
#include "fixtures/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace {

class FitProbe final : public QObject {
public:
    FitProbe(QString report, QString grabs)
        : m_report(std::move(report))
        , m_grabs(std::move(grabs))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_started && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->windowTitle() == QLatin1String("Ambrel Preferences")) {
                m_started = true;
                // Long enough for the window manager to frame it and the window to settle.
                QTimer::singleShot(1500, this, [this, shown = QPointer<QWidget>(window)] {
                    if (shown)
                        walk(shown);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void walk(QWidget* window)
    {
        // The tab strip's buttons, left to right.
        static const QRegularExpression tabButton(QStringLiteral("^tab[A-Z]\\w*$"));
        std::vector<QAbstractButton*> tabs;
        for (QToolButton* b : window->findChildren<QToolButton*>(tabButton))
            tabs.push_back(b);
        std::sort(tabs.begin(), tabs.end(), [window](const QWidget* a, const QWidget* b) {
            return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
        });
        const auto first
            = std::find_if(tabs.begin(), tabs.end(), [](const QAbstractButton* b) { return b->isChecked(); });

        int measured = 0;
        QByteArray cuts;
        for (QAbstractButton* tab : tabs) {
            tab->click();
            settle();
            measured += testsupport::measuredTexts(window);
            for (const std::string& cut : testsupport::cutTexts(window))
                cuts += tab->objectName().toUtf8() + ' ' + QByteArray::fromStdString(cut) + '\n';
            // The whole window, its frame and the button row with it, within the work area.
            const QRect frame = window->frameGeometry();
            const QRect area = window->screen() ? window->screen()->availableGeometry() : frame;
            if (!area.contains(frame))
                cuts += tab->objectName().toUtf8()
                    + QStringLiteral(" the window %1,%2 %3x%4 is not within the work area %5,%6 %7x%8\n")
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(area.x())
                          .arg(area.y())
                          .arg(area.width())
                          .arg(area.height())
                          .toUtf8();
            if (!m_grabs.isEmpty()
                && !window->grab().save(m_grabs + QLatin1Char('-') + tab->objectName() + QLatin1String(".png")))
                qWarning("fit probe: cannot save the picture of %s", qPrintable(tab->objectName()));
        }
        if (first != tabs.end()) {
            (*first)->click();
            settle();
        }

        QSaveFile file(m_report);
        if (!file.open(QIODevice::WriteOnly)) {
            qWarning("fit probe: cannot write %s", qPrintable(m_report));
            return;
        }
        file.write(QStringLiteral("tabs %1 texts %2\n").arg(tabs.size()).arg(measured).toUtf8() + cuts);
        if (!file.commit())
            qWarning("fit probe: cannot write %s", qPrintable(m_report));
    }

    QString m_report;
    QString m_grabs;
    bool m_started = false;
};

class FitProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FitProbe.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        const QString report = qEnvironmentVariable("AMBREL_FIT_REPORT");
        if (key.compare(QLatin1String("ambrelfitprobe"), Qt::CaseInsensitive) != 0 || report.isEmpty())
            return nullptr;
        return new FitProbe(report, qEnvironmentVariable("AMBREL_FIT_GRABS"));
    }
};

} // namespace

#include "FitProbe.moc"
