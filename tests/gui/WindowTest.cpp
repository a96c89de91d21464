// The main window as it stands on the screen: its place, the status bar, the
// menu bar across a language switch, legible texts, the toolbar pictures,
// the All correlations note and what screen readers are told. Run at several
// screen sizes (tests/gui/CMakeLists.txt).

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <ctime>
#include <fstream>

#include "app/Clock.h"
#include "app/SettingsFile.h"
#include "fakes/FakeShell.h"
#include "fakes/WindowFixture.h"
#include "roof/Roof.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/CorrelationsWindow.h"
#include "ui/EvaluationChart.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"
#include "ui/ToolbarStrip.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

// The smallest size at which a text counts as legible.
constexpr int kLegiblePixels = 12;

int pixelSizeOf(const QWidget& widget) { return QFontInfo(widget.font()).pixelSize(); }

// Paint events a widget receives, with their regions.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// The widest text the clock shows.
QString widestClockText() {
  std::tm t{};
  t.tm_year = 2025 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 31;
  t.tm_hour = 23;
  t.tm_min = 59;
  t.tm_sec = 59;
  return QString::fromStdString(clockText(t));
}

// Colour pixels: an icon that has none looks disabled.
int saturatedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 128 && c.hsvSaturation() > 100 && c.value() > 80) ++count;
    }
  return count;
}

int darkPixels(const QImage& image, int below) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 128 && c.value() < below) ++count;
    }
  return count;
}

}  // namespace

class WindowTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  MainWindow& start(std::map<std::string, std::string> stored = {}) {
    MainWindow& w = startWindow(std::move(stored), Shown::Yes);
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("the window was not exposed");
    settle();
    return w;
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
  }
  static QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // What a screen reader learns about a widget.
  static QAccessible::Role roleOf(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget)->role(); }
  static QString nameOf(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
  }

 private slots:
  // Maximised placement: the frame, title bar and close box included, lies
  // on the screen; the sheet fits above the status bar.
  void frameFillsTheAvailableArea() {
    MainWindow& w = start();
    QVERIFY(w.isMaximized());
    QVERIFY2(availableArea().contains(w.frameGeometry()), "the frame reaches off the screen");
    QCOMPARE(w.frameGeometry(), availableArea());
    const MainLayout& l = w.layoutGeometry();
    QVERIFY(l.grid.bottom() <= w.centralWidget()->height());
    QVERIFY(w.centralWidget()->mapTo(&w, QPoint(0, w.centralWidget()->height())).y() <= w.statusBar()->y());
  }

  // Four panes across the bar, none over another: 205, 300, the rest, 120.
  void statusPanesSideBySide() {
    MainWindow& w = start({{"Lan", "EN"}});
    QStatusBar& bar = *w.statusBar();
    const int widths[] = {205, 300, bar.width() - 625, 120};
    int left = 0;
    for (int pane = 0; pane < 4; ++pane) {
      const QRect place = w.statusPane(pane).geometry();
      QCOMPARE(place.left(), left);
      QCOMPARE(place.width(), widths[pane]);
      QVERIFY(place.top() >= 0 && place.bottom() < bar.height());
      QVERIFY(pixelSizeOf(w.statusPane(pane)) >= kLegiblePixels);
      left = place.right() + 1;
    }
    QCOMPARE(left, bar.width());
    if (bar.width() == availableArea().width())
      QCOMPARE(w.statusPane(vlq::kSavePane).width(), availableArea().width() - 625);

    // The widest clock text and the welcome and start-up texts are shown whole.
    const struct {
      vlq::StatusPane pane;
      QString text;
    } texts[] = {{vlq::kClockPane, widestClockText()},
                 {vlq::kWelcomePane, w.statusPane(vlq::kWelcomePane).text()},
                 {vlq::kTimingPane, w.statusPane(vlq::kTimingPane).text()}};
    for (const auto& t : texts) {
      const QLabel& label = w.statusPane(t.pane);
      const int room = label.contentsRect().width() - label.indent();
      QVERIFY2(QFontMetrics(label.font()).horizontalAdvance(t.text) <= room, qPrintable(t.text));
    }
  }

  // The clock's tick repaints its own pane, not the whole bar.
  void clockRepaintsOnlyItsPane() {
    MainWindow& w = start();
    QStatusBar& bar = *w.statusBar();
    PaintRecorder barPaint(&bar);
    PaintRecorder welcome(&w.statusPane(vlq::kWelcomePane)), timing(&w.statusPane(vlq::kTimingPane)),
        saved(&w.statusPane(vlq::kSavePane));
    PaintRecorder clockPaint(&w.statusPane(vlq::kClockPane));
    w.workbench().setStatusText(vlq::kClockPane, "2025/1/1  00:00:01");
    settle();
    QTRY_VERIFY(!clockPaint.painted.isEmpty());
    QVERIFY2(QRegion(w.statusPane(vlq::kClockPane).geometry()).contains(barPaint.painted.boundingRect()) ||
                 barPaint.painted.isEmpty(),
             "the tick repainted more of the bar than the clock pane");
    for (const PaintRecorder* other : {&welcome, &timing, &saved}) QVERIFY(other->painted.isEmpty());
  }

  // Blanks around the values of a hand-edited settings file are not part of them.
  void settingsValuesAreTrimmed() {
    QTemporaryDir folder;
    const std::string path = folder.filePath("config.ini").toStdString();
    std::ofstream(path, std::ios::binary) << "[Settings]\r\nLan= EN \r\nTheme= 1\r\n";
    SettingsFile settings(path);
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(w.menus().action(Command::English)->isChecked());
    QVERIFY(w.windowTitle().startsWith("Velquor (VLQ  v3.3) "));
    QVERIFY(w.menus().action(Command::Blue)->isChecked());
    QCOMPARE(w.sheetView().currentCellColour(), QColor(0x00, 0x88, 0xFF));
  }

  // A language switch leaves the menu bar's height, and so every control
  // under it, where it was.
  void menuBarKeepsItsHeight_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::newRow("English, grey") << "EN"
                                   << "3";
    QTest::newRow("Chinese, blue") << "CN"
                                   << "1";
    QTest::newRow("English, no theme") << "EN"
                                       << "7";
    QTest::newRow("Chinese, no theme") << "CN"
                                       << "7";
  }
  void menuBarKeepsItsHeight() {
    QFETCH(QString, language);
    QFETCH(QString, theme);
    MainWindow& w = start({{"Lan", language.toStdString()}, {"Theme", theme.toStdString()}});
    const int height = w.menuBar()->height();
    const QPoint client = w.centralWidget()->mapTo(&w, QPoint(0, 0));
    const bool english = language == "EN";
    for (Command switchTo :
         {english ? Command::Chinese : Command::English, english ? Command::English : Command::Chinese}) {
      w.run(switchTo);
      settle();
      QCOMPARE(w.menuBar()->height(), height);
      QCOMPARE(w.centralWidget()->mapTo(&w, QPoint(0, 0)), client);
      // Every caption stays on the bar (none is pushed into the overflow button).
      for (QAction* menu : w.menuBar()->actions())
        QVERIFY2(w.menuBar()->actionGeometry(menu).bottom() < w.menuBar()->height(), qPrintable(menu->text()));
    }
  }

  // The autosave caption keeps a legible size and the width its text needs;
  // the interval box and the short line follow it.
  void autosaveCaptionStaysLegible() {
    MainWindow& w = start();
    ui::ToolbarStrip& strip = *w.findChild<ui::ToolbarStrip*>();
    for (Command language : {Command::Chinese, Command::English}) {
      w.run(language);
      settle();
      QLabel& caption = strip.autosaveCaption();
      QVERIFY(pixelSizeOf(caption) >= kLegiblePixels);
      QVERIFY2(QFontMetrics(caption.font()).horizontalAdvance(caption.text()) <= caption.contentsRect().width(),
               qPrintable(caption.text()));
      const QRect box = strip.autosaveBox().geometry();
      QCOMPARE(box.left(), caption.geometry().right() + 2);
      // Nothing covers the box, not even the roof's empty corner on a narrow screen.
      QCOMPARE(w.centralWidget()->childAt(box.center()), &strip.autosaveBox());
    }
  }

  // The English legends are longer; each band starts after its text.
  void penLegendsClearOfTheirBands() {
    MainWindow& w = start();
    for (Command language : {Command::Chinese, Command::English}) {
      w.run(language);
      QTest::mouseClick(&w.penBox(2), Qt::LeftButton);  // one legend drawn larger
      settle();
      for (int box = 1; box <= 3; ++box) {
        QLabel& legend = w.penLegend(box);
        QVERIFY(pixelSizeOf(legend) >= kLegiblePixels);
        // The same text on plain white: wherever it leaves ink, the legend
        // must look the same, or a band lies under the text.
        QLabel plain;
        plain.setAutoFillBackground(true);
        QPalette palette = plain.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        plain.setPalette(palette);
        plain.setFont(legend.font());
        plain.setAlignment(legend.alignment());
        plain.setText(legend.text());
        plain.resize(legend.size());
        const QImage shown = legend.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage alone = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool bandSeen = false;
        for (int x = 0; x < alone.width(); ++x) {
          bool ink = false, differs = false;
          for (int y = 0; y < alone.height(); ++y) {
            const QColor a = alone.pixelColor(x, y), s = shown.pixelColor(x, y);
            ink |= a != QColor(Qt::white);
            differs |=
                std::abs(a.red() - s.red()) + std::abs(a.green() - s.green()) + std::abs(a.blue() - s.blue()) > 40;
          }
          bandSeen |= differs && !ink;
          QVERIFY2(!(ink && differs),
                   qPrintable(QString("%1: band under the text at x = %2").arg(legend.text()).arg(x)));
        }
        QVERIFY2(bandSeen, qPrintable(legend.text() + ": no colour band"));
      }
    }
  }

  // Five clear pictures, each with a disabled picture that looks disabled.
  void toolbarIconsAreClear() {
    MainWindow& w = start();
    for (int b = 1; b <= 5; ++b) {
      const QIcon icon = w.toolButton(b).icon();
      const QSize size = w.toolButton(b).iconSize();
      const QImage normal = icon.pixmap(size, 1.0, QIcon::Normal).toImage();
      const QImage disabled = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
      QVERIFY2(saturatedPixels(normal) >= 12, qPrintable(QString("button %1 has no colour").arg(b)));
      QVERIFY2(darkPixels(normal, 128) >= 8, qPrintable(QString("button %1 has no firm outline").arg(b)));
      QCOMPARE(saturatedPixels(disabled), 0);
      QCOMPARE(darkPixels(disabled, 150), 0);
    }
    // Save is disabled at start-up and shows it.
    QVERIFY(!w.toolButton(3).isEnabled());
  }

  // The note under the lists is shown whole in both languages.
  void correlationNoteIsWhole() {
    MainWindow& w = start();
    for (Command language : {Command::English, Command::Chinese}) {
      w.run(language);  // closes the window if it is open
      settle();
      w.run(Command::PreviewCorrelations);
      settle();
      ui::CorrelationsWindow* overview = w.correlationsWindow();
      QVERIFY(overview);
      QLabel& note = overview->note();
      const QRect room = note.contentsRect();
      const int flags = int(note.alignment()) | (note.wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = QFontMetrics(note.font()).boundingRect(room, flags, note.text());
      QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(), qPrintable(note.text()));
      QVERIFY(overview->rect().contains(note.geometry()));
      QVERIFY(pixelSizeOf(note) >= kLegiblePixels);
    }
  }

  // Every control has a name and the role of what it is.
  void controlsHaveNamesAndRoles() {
    MainWindow& w = start();
    for (Command language : {Command::English, Command::Chinese}) {
      w.run(language);
      settle();
      const bool english = language == Command::English;
      for (int k = 1; k <= Workbench::kLabelCount; ++k) {
        QCOMPARE(roleOf(w.label(k)), QAccessible::StaticText);
        QVERIFY2(!nameOf(w.label(k)).isEmpty(), qPrintable(QString("label %1").arg(k)));
      }
      QCOMPARE(nameOf(w.label(3)), english ? QString("Technical requirement 2") : QString("技术需求 2"));
      for (int i = 0; i < 2; ++i) {
        QCOMPARE(roleOf(w.chart(i)), QAccessible::Chart);
        QCOMPARE(nameOf(w.chart(i)), QString::fromStdString(w.chart(i).chart().title));
        QVERIFY(!nameOf(w.chart(i)).isEmpty());
      }
      for (int box = 1; box <= 3; ++box) {
        QCOMPARE(roleOf(w.penBox(box)), QAccessible::CheckBox);
        QCOMPARE(nameOf(w.penBox(box)), w.penLegend(box).text().trimmed());
      }
      ui::CorrelationMarkWidget& corner = w.roofCanvas().mark(MarkIndex(1, 20));
      QCOMPARE(roleOf(corner), QAccessible::Button);
      QCOMPARE(nameOf(corner), english ? QString("Technical requirements 1 and 20: No correlation")
                                       : QString("技术需求 1 与 20：无相关性"));

      // Whatever else is on the screen: a control or a text says what it is
      // called; containers and lines are left alone.
      for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != &w) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface || iface->object() != widget) continue;
        const QAccessible::Role role = iface->role();
        const QString what = QString("%1 (%2)").arg(widget->metaObject()->className()).arg(role);
        if (role == QAccessible::Client) {
          QVERIFY2(!widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ||
                       qobject_cast<QAbstractScrollArea*>(widget->parentWidget()),
                   qPrintable(what + " is a bare widget with no role"));
          continue;
        }
        if (role == QAccessible::Border || role == QAccessible::Separator || role == QAccessible::Grouping ||
            role == QAccessible::ScrollBar || role == QAccessible::StatusBar || role == QAccessible::MenuBar ||
            role == QAccessible::ToolBar || role == QAccessible::Pane)
          continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->text().isEmpty() && label->pixmap().isNull()) continue;  // shows nothing yet
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(what + " has no name"));
      }
    }
    // A named requirement is named by number and name.
    w.workbench().setItemName(2, "Weight");
    w.workbench().refresh(kRefreshLabels);
    QCOMPARE(nameOf(w.roofCanvas().mark(MarkIndex(1, 20))), QString("技术需求 1「Weight」 与 20：无相关性"));
    QCOMPARE(nameOf(w.label(2)), QString("Weight"));
  }

  void cleanup() { window_.reset(); }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
