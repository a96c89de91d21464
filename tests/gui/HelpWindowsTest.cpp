// The Help menu's windows, the web links, the snapshot and the program icon,
// offscreen, in both languages.

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/TempFolder.h"
#include "fakes/WindowFixture.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/HelpWindows.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"

using namespace vlq;
using vlq::ui::AboutWindow;
using vlq::ui::Command;
using vlq::ui::MainWindow;
using vlq::ui::QuickStartWindow;

class HelpWindowsTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  MainWindow& start(Command language) {
    MainWindow& w = startWindow({}, Shown::Yes);
    w.run(language);
    return w;
  }

 private slots:
  void cleanup() { window_.reset(); }

  // The title bar and the task switcher find the icon at the sizes they draw;
  // larger ones come from the installed icon theme.
  void theWindowCarriesTheProgramIcon() {
    // Every size in this list must be present in the icon itself.
    MainWindow& w = start(Command::English);
    const QIcon icon = w.windowIcon();
    for (int size : {16, 24, 32, 48, 64}) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    // Not a blank square: the roof's outline is drawn in dark blue.
    const QImage picture = icon.pixmap(64).toImage();
    // At 64 pixels, point (32, 4) must be fully opaque and bluer than it is red.
    QCOMPARE(picture.pixelColor(32, 4).alpha(), 255);
    QVERIFY(picture.pixelColor(32, 4).blue() > picture.pixelColor(32, 4).red());
  }

  // The menu item fills the window; the example is clean, with nothing to undo.
  void exampleFromTheMenu() {
    MainWindow& w = start(Command::English);
    // Example must leave the document unmodified: the title shows the untitled name, and Save and
    // Undo are disabled.
    w.run(Command::Example);
    QCOMPARE(w.workbench().sheet.text(7, 0), std::string("Customer requirement 1"));
    QCOMPARE(w.label(21).caption(), QString("T. requirement 20"));
    QCOMPARE(w.windowTitle(), QString("Velquor (VLQ  v3.3) - Untitled.vlq"));
    QVERIFY(!w.toolButton(kSaveButton).isEnabled());
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());
    QVERIFY(w.statusPane(vlq::kTimingPane).text().startsWith("Time Consumption (Example): "));
  }

  void quickStart_data() {
    // The language is stored as an int and cast back to Command in quickStart.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("line22");
    QTest::addColumn<QString>("line25");
    // The expected picture width differs by language, which shows that each language loads its own
    // picture. It is then scaled into the 713 by 375 label.
    QTest::addColumn<int>("pictureWidth");
    QTest::newRow("English") << int(Command::English) << "How to use"
                             << "Liberation Sans"
                             << "Remark: "
                             << "3. The software supports the process from customer requrirements to technical "
                                "requirements only"
                             << 1496;
    QTest::newRow("Chinese") << int(Command::Chinese) << "快速入门"
                             << "Noto Serif CJK SC"
                             << "特别说明："
                             << "3. 该软件目前仅支持从客户需求到技术需求的过程分析" << 1502;
  }
  // The guide of the current language beside its picture; one window, refilled.
  void quickStart() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, face);
    QFETCH(QString, line22);
    QFETCH(QString, line25);
    QFETCH(int, pictureWidth);
    MainWindow& w = start(Command(language));
    w.run(Command::QuickStart);
    QuickStartWindow* q = w.helpWindows().quickStart();
    QVERIFY(q && q->isVisible());
    QCOMPARE(q->windowTitle(), title);
    QCOMPARE(q->size(), QSize(1000, 405));
    QVERIFY(!q->isModal());
    QCOMPARE(q->picture().geometry(), QRect(0, 0, 713, 375));
    QCOMPARE(q->picture().pixmap().width(), pictureWidth);
    QVERIFY(q->picture().hasScaledContents());
    QCOMPARE(q->guide().geometry(), QRect(715, 0, 275, 375));
    QVERIFY(q->guide().isReadOnly());
    const QStringList lines = q->guide().toPlainText().split('\n');
    QCOMPARE(lines.size(), 25);
    for (int empty : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 21}) QCOMPARE(lines[empty - 1], QString());
    QCOMPARE(lines[21], line22);
    QCOMPARE(lines[24], line25);
    // The requested family must come first in the font, and QFontInfo must resolve to that same
    // family.
    QCOMPARE(q->guide().font().families().value(0), face);
    // The face is there (the set-up installs it), so the text is not left to a stray fallback.
    QCOMPARE(QFontInfo(q->guide().font()).family(), face);

    // Running QuickStart while the window is open must return the same window, not a second one.
    w.run(Command::QuickStart);
    QCOMPARE(w.helpWindows().quickStart(), q);
    // A language switch closes it.
    w.run(language == int(Command::English) ? Command::Chinese : Command::English);
    QTRY_VERIFY(!w.helpWindows().quickStart());
  }

  void theEnglishGuideKeepsItsWording() {
    // The English guide is opened only after Chinese was shown and closed by the switch. Its text
    // must still start and read as set, without a trailing newline.
    MainWindow& w = start(Command::Chinese);
    w.run(Command::QuickStart);
    w.run(Command::English);
    QTRY_VERIFY(!w.helpWindows().quickStart());
    w.run(Command::QuickStart);
    const QString text = w.helpWindows().quickStart()->guide().toPlainText();
    QVERIFY(text.contains(
        "\nRemark: \n1. The above steps are for reference only, they can be adjuested to your preferences\n"));
    QVERIFY(text.startsWith("The following STEPs correspond to the areas marked by left numbers:\n\nStep 1. "));
    QVERIFY(!text.endsWith('\n'));
  }

  void about_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("button");
    QTest::newRow("English") << int(Command::English) << "About"
                             << "v3.3 PRO"
                             << "Security Certificate";
    QTest::newRow("Chinese") << int(Command::Chinese) << "关于"
                             << "v3.3 专业版"
                             << "安全认证";
  }
  void about() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, edition);
    QFETCH(QString, button);
    MainWindow& w = start(Command(language));
    w.run(Command::About);
    AboutWindow* a = w.helpWindows().about();
    QVERIFY(a && a->isVisible());
    QCOMPARE(a->windowTitle(), title);
    QCOMPARE(a->size(), QSize(380, 250));
    QCOMPARE(a->productName().text(), QString("Velquor"));
    QCOMPARE(a->edition().text(), edition);
    QCOMPARE(a->certificateButton().text(), button);
    QVERIFY(!a->picture().pixmap().isNull());
    QCOMPARE(a->picture().pixmap().size(), QSize(100, 100));
    // The contact text has five lines. The first ends with the program version, and the third ends
    // with the running Qt version as qVersion() reports it.
    const QStringList contact = a->contact().text().split('\n');
    QCOMPARE(contact.size(), 5);
    QVERIFY(contact[0].endsWith("v3.3"));
    QVERIFY(contact[2].endsWith(QString::fromLatin1(qVersion())));
    // Every text whole in its box.
    for (QLabel* label : {&a->edition(), &a->contact(), &a->productName()}) {
      // A size hint no larger than the widget means the text is not clipped in either direction.
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
      QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->text()));
    }
    QVERIFY(a->certificateButton().sizeHint().width() <= a->certificateButton().width());

    // As with the guide, repeating the command reuses the window, and a language switch closes it.
    w.run(Command::About);
    QCOMPARE(w.helpWindows().about(), a);
    w.run(language == int(Command::English) ? Command::Chinese : Command::English);
    QTRY_VERIFY(!w.helpWindows().about());
  }

  // This build names no web address: the items and the button are off and say why.
  void withoutAddressesTheLinksAreOff() {
    // Both menu items must be disabled, and their tooltip gives the reason.
    MainWindow& w = start(Command::English);
    for (Command c : {Command::LatestVersion, Command::Certificate}) {
      QVERIFY(!w.menus().action(c)->isEnabled());
      QCOMPARE(w.menus().action(c)->toolTip(), QString("No web address was given when this program was built."));
    }
    w.run(Command::About);
    QVERIFY(!w.helpWindows().about()->certificateButton().isEnabled());
    QCOMPARE(w.helpWindows().about()->certificateButton().toolTip(),
             QString("No web address was given when this program was built."));
  }

  void onlyWebAddressesAreOpened() {
    MainWindow& w = start(Command::English);
    QList<QUrl> opened;
    ui::WebLinks links;
    links.download = "https://example.org/velquor/download";
    links.certificate = "http://scan.example.net/report?id=7";
    // The open function is replaced by one that only records each URL it receives. Two menu
    // triggers and one button click give three URLs: download, then certificate twice.
    links.open = [&opened](const QUrl& url) { opened << url; };
    w.helpWindows().setWebLinks(links);
    w.helpWindows().showLinks(w.menus());
    QVERIFY(w.menus().action(Command::LatestVersion)->isEnabled());
    w.menus().action(Command::LatestVersion)->trigger();
    w.menus().action(Command::Certificate)->trigger();
    w.run(Command::About);
    QVERIFY(w.helpWindows().about()->certificateButton().isEnabled());
    QCOMPARE(w.helpWindows().about()->certificateButton().toolTip(),
             QString("Click to view (internet connection needed)"));
    w.helpWindows().about()->certificateButton().click();
    QCOMPARE(opened,
             (QList<QUrl>{QUrl("https://example.org/velquor/download"), QUrl("http://scan.example.net/report?id=7"),
                          QUrl("http://scan.example.net/report?id=7")}));

    // isWebAddress rejects each of these: schemes other than http and https, https with no host,
    // and a host without a scheme. With one set as the download link the item is disabled and
    // running the command opens nothing, so the count stays at 3.
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x", "https://", "example.org"}) {
      QVERIFY2(!ui::isWebAddress(address), address);
      links.download = address;
      w.helpWindows().setWebLinks(links);
      w.helpWindows().showLinks(w.menus());
      QVERIFY(!w.menus().action(Command::LatestVersion)->isEnabled());
      w.run(Command::LatestVersion);
    }
    QCOMPARE(opened.size(), 3);
  }

  // The picture holds the window's contents at its size, and the window keeps
  // its frame, its flags and its resizability.
  void snapshotWritesTheWindowAndLeavesItAsItWas() {
    MainWindow& w = start(Command::English);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    // The first candidate folder is a regular file, so the snapshot must go to the second, the
    // Pictures folder that the success text names.
    test::TempFolder folder;
    const std::string blocked = folder.file("program");
    test::WriteBytes(blocked, "not a folder");
    const std::string pictures = folder.file("Pictures");
    w.helpWindows().setSnapshotFolders([&] { return std::vector<std::string>{blocked, pictures}; });
    const Qt::WindowFlags flags = w.windowFlags();
    const QSize minimum = w.minimumSize(), maximum = w.maximumSize();
    test::MessageBoxAnswerer answerer;

    w.run(Command::Snapshot);

    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(answerer.texts[0], "Snapshotted successfully!\n(Save path - " + ui::toQt(pictures) + ")");
    QVERIFY(w.statusPane(vlq::kTimingPane).text().startsWith("Time Comsumption (Snapshot): "));
    const QDir shots(ui::toQt(pictures));
    const QStringList files = shots.entryList({"*.bmp"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The file name is exactly fourteen digits followed by .bmp.
    QVERIFY(QRegularExpression("^\\d{14}\\.bmp$").match(files[0]).hasMatch());
    const std::string bmp = test::ReadBytes(shots.filePath(files[0]).toStdString());
    // Reads an unsigned 32-bit little-endian value at a byte offset. Offsets 18 and 22 of a BMP
    // header hold the width and the height.
    const auto u32 = [&bmp](int at) {
      return quint32(quint8(bmp[at])) | quint32(quint8(bmp[at + 1])) << 8 | quint32(quint8(bmp[at + 2])) << 16 |
             quint32(quint8(bmp[at + 3])) << 24;
    };
    QCOMPARE(bmp.substr(0, 2), std::string("BM"));
    QCOMPARE(int(u32(18)), w.width());
    QCOMPARE(int(u32(22)), w.height());
    // After the 54-byte header, each 24-bit row is padded to a multiple of 4 bytes. A width of
    // 801, for example, gives 2403 bytes, which rounds up to 2404 per row.
    QCOMPARE(bmp.size(), std::size_t(54 + (w.width() * 3 + 3) / 4 * 4 * w.height()));
    // The top row of the picture, stored last, is the menu bar's first row.
    const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB888);
    // BMP stores rows bottom-up, so the top row of the window is the last one in the file. Each
    // pixel is stored in blue, green, red order.
    const std::size_t top = bmp.size() - (w.width() * 3 + 3) / 4 * 4;
    for (int x : {0, 10, w.width() / 2, w.width() - 1}) {
      const QColor c = shown.pixelColor(x, 0);
      QCOMPARE(quint8(bmp[top + 3 * x]), quint8(c.blue()));
      QCOMPARE(quint8(bmp[top + 3 * x + 1]), quint8(c.green()));
      QCOMPARE(quint8(bmp[top + 3 * x + 2]), quint8(c.red()));
    }
    // The flags and the minimum and maximum sizes must match what was recorded before the
    // snapshot.
    QCOMPARE(w.windowFlags(), flags);
    QCOMPARE(w.minimumSize(), minimum);
    QCOMPARE(w.maximumSize(), maximum);
  }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
