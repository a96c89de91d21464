// A document typed on screen, saved through the file dialog, and opened again
// in a new window as after a restart.

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "roof/Roof.h"
#include "sheet/Regions.h"
#include "ui/CaptionLabelWidget.h"
#include "ui/MainWindow.h"
#include "ui/RoofCanvas.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

// Answers every message box with its default button and remembers its text.
class MessageAnswerer : public QObject {
 public:
  MessageAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages << box->text();
        box->accept();
      }
    });
    timer_.start(20);
  }
  QStringList messages;

 private:
  QTimer timer_;
};

// The file "chosen" in the file dialog, and what the dialog was asked for.
struct ScriptedChoice {
  QString file;
  std::vector<Shell::FileMode> modes;
  MainWindow::FileChooser chooser() {
    return [this](Shell::FileMode mode, const std::string&) -> std::optional<std::string> {
      modes.push_back(mode);
      return file.toStdString();
    };
  }
};

}  // namespace

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void savedDocumentComesBackAfterARestart() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("房子 one.vlq");
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MessageAnswerer answerer;
    ScriptedChoice choice{file, {}};
    {
      MainWindow w(settings, Clock::system().tick());
      w.setFileChooser(choice.chooser());
      Workbench& b = w.workbench();
      ui::SheetView& view = w.sheetView();
      const struct {
        int r, c;
        const char* text;
      } inputs[] = {{7, 0, "安静 quiet"}, {7, 18, "5"}, {7, 21, "9"},  {7, 81, "3"}, {7, 84, "4"},
                    {7, 87, "2"},       {7, 90, "4"},  {7, 96, "1.5"}, {24, 21, "2"}, {0, 21, "+"}};
      for (const auto& in : inputs) {
        emit view.editingStarted(in.r, in.c);
        view.model()->setData(view.model()->index(in.r, in.c), QString::fromUtf8(in.text));
      }
      b.labels[2].caption = "Noise 𠀀";
      b.sheet.setText(1, 21, "Noise 𠀀");
      b.labels[23].caption = "Beta";
      w.penBox(1).click();
      QTest::mouseClick(&w.roofCanvas().mark(MarkIndex(1, 2)), Qt::LeftButton);
      QVERIFY(w.windowTitle().endsWith("*"));

      w.run(Command::Save);  // untitled: Save as
      QCOMPARE(w.windowTitle(), "Velquor (VLQ  v3.3) - " + file);
      QVERIFY(answerer.messages.contains("Saved successfully!"));
      QVERIFY(w.statusPane(2).text().startsWith("Last time (Manual): "));
      QVERIFY(!w.toolButton(3).isEnabled());
    }
    MainWindow w(settings, Clock::system().tick());
    w.setFileChooser(choice.chooser());
    w.run(Command::Open);
    QCOMPARE(choice.modes, (std::vector<Shell::FileMode>{Shell::FileMode::Save, Shell::FileMode::Open}));
    const Sheet& sheet = w.workbench().sheet;
    QCOMPARE(w.windowTitle(), "Velquor (VLQ  v3.3) - " + file);
    QCOMPARE(sheet.text(7, 0), std::string("安静 quiet"));
    QCOMPARE(sheet.text(7, 96), std::string("1.5"));
    QCOMPARE(sheet.text(0, 21), std::string("+"));
    QCOMPARE(w.label(2).caption(), QString("Noise 𠀀"));
    QCOMPARE(w.label(23).caption(), QString("Beta"));
    QCOMPARE(sheet.text(25, 0), std::string("Beta"));
    QVERIFY(w.penBox(1).isChecked());
    QCOMPARE(w.roofCanvas().mark(1).state(), CorrelationState::Positive);
    // The results are computed again from what was read.
    QCOMPARE(sheet.text(7, kAbsoluteColumn), std::string("15"));
    QCOMPARE(sheet.text(22, 21), std::string("45"));
    QCOMPARE(w.workbench().charts[0].points[1].value, 0.8);
    QVERIFY(!w.windowTitle().endsWith("*"));
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());
  }

  void theFileDialogAsksForProjectFiles() {
    test::MemorySettings settings;
    MainWindow w(settings, Clock::system().tick());
    const auto save = w.makeFileDialog(Shell::FileMode::Save, "/tmp/last.vlq");
    QCOMPARE(save->nameFilters(), QStringList{"VLQ文件(*.vlq)"});
    QCOMPARE(save->defaultSuffix(), QString("vlq"));
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->directory().absolutePath(), QString("/tmp"));  // the last file's folder
    const auto open = w.makeFileDialog(Shell::FileMode::Open, "");
    QCOMPARE(open->directory().absolutePath(), QDir::currentPath());
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
  }

  void newOnAModifiedDocumentCanBeCancelled() {
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    ui::SheetView& view = w.sheetView();
    emit view.editingStarted(7, 0);
    view.model()->setData(view.model()->index(7, 0), "kept");
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    w.run(Command::New);
    QCOMPARE(w.workbench().sheet.text(7, 0), std::string("kept"));
    QVERIFY(w.windowTitle().endsWith("*"));
  }
};

QTEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
