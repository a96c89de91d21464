// A document typed on screen, saved through the file dialog, and opened again
// in a new window as after a restart.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/FileForms.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/NamedPipe.h"
#include "fakes/SheetTyping.h"
#include "fakes/TempFolder.h"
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

// The file "chosen" in the file dialog, and what the dialog was asked for.
struct ScriptedChoice {
  // The path handed back as chosen on every call; a test may change it between runs to open a
  // different file.
  QString file;
  // Each mode the chooser was asked for, in call order, so a test can check that a Save was asked
  // before an Open.
  std::vector<Shell::FileMode> modes;
  // The returned lambda captures this, so the ScriptedChoice must outlive every window it is given
  // to; it never returns an empty optional, so the dialog is never cancelled.
  MainWindow::FileChooser chooser() {
    return [this](Shell::FileMode mode, const std::string&) -> std::optional<std::string> {
      modes.push_back(mode);
      return file.toStdString();
    };
  }
};

}  // namespace

// Each private slot runs as its own test, and each builds its own MainWindow over in-memory
// settings.
class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void savedDocumentComesBackAfterARestart() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A name with CJK characters and a space checks that such a path survives the save, the window
    // title and the reopening.
    const QString file = folder.filePath("房子 one.vlq");
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    test::MessageBoxAnswerer answerer;
    ScriptedChoice choice{file, {}};
    {
      MainWindow w(settings, Clock::system().tick());
      w.setFileChooser(choice.chooser());
      Workbench& b = w.workbench();
      const struct {
        int r, c;
        const char* text;
      } inputs[] = {{7, 0, "安静 quiet"}, {7, 18, "5"}, {7, 21, "9"},   {7, 81, "3"},  {7, 84, "4"},
                    {7, 87, "2"},         {7, 90, "4"}, {7, 96, "1.5"}, {24, 21, "2"}, {0, 21, "+"}};
      for (const auto& in : inputs) test::typeInCell(w, in.r, in.c, QString::fromUtf8(in.text));
      // The name is set on the item and also written into the sheet, and after reopening it must
      // come back as the caption of label 2.
      b.setItemName(2, "Noise 𠀀");
      b.sheet.setText(1, 21, "Noise 𠀀");
      // Item 23 comes back after reopening both as label 23's caption and as the text at row 25,
      // column 0.
      b.setItemName(23, "Beta");
      w.penBox(1).click();
      // With pen 1 chosen, clicking the mark turns it Positive, which the reopened window must
      // show again.
      QTest::mouseClick(&w.roofCanvas().mark(MarkIndex(1, 2)), Qt::LeftButton);
      QVERIFY(w.windowTitle().endsWith("*"));

      // This Save goes through the chooser in Save mode, which is the first entry expected in
      // choice.modes.
      w.run(Command::Save);  // untitled: Save as
      QCOMPARE(w.windowTitle(), "Velquor (VLQ  v3.3) - " + file);
      QVERIFY(answerer.texts.contains("Saved successfully!"));
      QVERIFY(w.statusPane(vlq::kSavePane).text().startsWith("Last time (Manual): "));
      QVERIFY(!w.toolButton(3).isEnabled());
    }
    MainWindow w(settings, Clock::system().tick());
    w.setFileChooser(choice.chooser());
    w.run(Command::Open);
    // Exactly two questions reached the chooser: one from Save as, one from Open.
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
    // The reopened document counts as unmodified and starts with nothing to undo.
    QVERIFY(!w.windowTitle().endsWith("*"));
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());
  }

  // A project that another program saved in UTF-16 shows its values; a file
  // that holds no project, and a named pipe, bring the failure box while the
  // window keeps showing the document.
  void projectsInOtherFormsOpenAndForeignFilesAreRefused() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    test::MessageBoxAnswerer answerer;
    MainWindow w(settings, Clock::system().tick());
    ScriptedChoice choice{folder.filePath("utf16.vlq"), {}};
    w.setFileChooser(choice.chooser());
    test::WriteBytes(choice.file.toStdString(),
                     test::Utf16WithMark(u"[Velquor(VLQ)]\r\nC1=安静 quiet\r\nT1=Noise\r\n", false));
    w.run(Command::Open);
    // No box at all means the UTF-16 file with a byte-order mark opened without complaint.
    QVERIFY(answerer.texts.isEmpty());
    const QAbstractItemModel* model = w.sheetView().model();
    // The key C1 lands in row 7, column 0, and T1 becomes the caption of label 2.
    QCOMPARE(model->data(model->index(7, 0)).toString(), QString("安静 quiet"));
    QCOMPARE(w.label(2).caption(), QString("Noise"));
    // Kept so that each failed open below can be shown to leave the title unchanged.
    const QString title = w.windowTitle();

    const QString text = folder.filePath("notes.vlq"), pipe = folder.filePath("pipe.vlq");
    test::WriteBytes(text.toStdString(), "Shopping list\r\nmilk\r\n");
    // A named pipe has no end until someone writes to it, so reading it blindly could hang the
    // test.
    test::MakeNamedPipe(pipe.toStdString());
    for (const QString& file : {text, pipe}) {
      choice.file = file;
      // A fresh watchdog on each pass; its waited() must stay false for both the text file and the
      // pipe.
      test::PipeWatchdog watchdog(pipe.toStdString());
      w.run(Command::Open);
      QVERIFY(!watchdog.waited());
      // One box per failed open; takeFirst empties the list again for the next pass.
      QCOMPARE(answerer.texts.size(), 1);
      QCOMPARE(answerer.texts.takeFirst(),
               "Failed to open!\n" + file + (file == text ? "\nThis file is not a project file." : ""));
      QCOMPARE(model->data(model->index(7, 0)).toString(), QString("安静 quiet"));
      QCOMPARE(w.label(2).caption(), QString("Noise"));
      QCOMPARE(w.windowTitle(), title);
    }
  }

  // Filters in the interface language, each with all files beside it.
  void theFileDialogsFilterInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suffix");
    using M = Shell::FileMode;
    // The Chinese filters have no space before the parenthesis, unlike the English ones.
    const QString all = "All files (*)", alle = "所有文件 (*)";
    // The mode is stored as an int to fit the column and is cast back to Shell::FileMode in the
    // test.
    QTest::newRow("EN open") << "EN" << int(M::Open) << QStringList{"VLQ files (*.vlq)", all} << "vlq";
    QTest::newRow("EN save") << "EN" << int(M::Save) << QStringList{"VLQ files (*.vlq)", all} << "vlq";
    QTest::newRow("EN pdf") << "EN" << int(M::SavePdf) << QStringList{"PDF files (*.pdf)", all} << "pdf";
    QTest::newRow("EN csv") << "EN" << int(M::SaveCsv) << QStringList{"CSV files (*.csv)", all} << "csv";
    QTest::newRow("CN open") << "CN" << int(M::Open) << QStringList{"VLQ文件(*.vlq)", alle} << "vlq";
    QTest::newRow("CN pdf") << "CN" << int(M::SavePdf) << QStringList{"PDF文件(*.pdf)", alle} << "pdf";
    QTest::newRow("CN csv") << "CN" << int(M::SaveCsv) << QStringList{"CSV文件(*.csv)", alle} << "csv";
  }
  void theFileDialogsFilterInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(int, mode);
    QFETCH(QStringList, filters);
    QFETCH(QString, suffix);
    test::MemorySettings settings;
    settings.values = {{"Lan", language.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    const auto dialog = w.makeFileDialog(static_cast<Shell::FileMode>(mode), "");
    QCOMPARE(dialog->nameFilters(), filters);
    QCOMPARE(dialog->defaultSuffix(), suffix);
  }

  // Open and Save as start in the folder last chosen, kept in the settings;
  // before any, in the documents folder. A preset with a folder starts there.
  void theFileDialogStartsInTheFolderLastUsed() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    MainWindow w(settings, Clock::system().tick());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected first folder is the documents folder when it exists, otherwise the home folder.
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QCOMPARE(w.makeFileDialog(Shell::FileMode::Open, "")->directory().absolutePath(), first);
    // Given a previous file, the dialog starts in that file's folder rather than in the remembered
    // one.
    const auto save = w.makeFileDialog(Shell::FileMode::Save, "/tmp/last.vlq");
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->directory().absolutePath(), QString("/tmp"));  // the last file's folder
    const auto open = w.makeFileDialog(Shell::FileMode::Open, "");
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);

    w.setFileChooser([&](Shell::FileMode, const std::string&) -> std::optional<std::string> {
      return folder.filePath("chosen.vlq").toStdString();
    });
    // Asking through the shell runs the chooser and stores the chosen file's folder under
    // LastFolder in the shared settings.
    QVERIFY(w.workbench().shell().askFile(Shell::FileMode::Save, ""));
    QCOMPARE(QString::fromStdString(settings.values["LastFolder"]), folder.path());
    // The new window reads the same settings object, so it starts where the first one left off.
    MainWindow next(settings, Clock::system().tick());  // the next start too
    QCOMPARE(next.makeFileDialog(Shell::FileMode::Open, "")->directory().absolutePath(), folder.path());
    // A folder gone since falls back to the documents folder.
    settings.values["LastFolder"] = folder.filePath("gone").toStdString();
    QCOMPARE(next.makeFileDialog(Shell::FileMode::Open, "")->directory().absolutePath(), first);
  }

  void openWithARefusedValueShowsTheNewDocumentBehindTheMessage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("refused.vlq");
    {
      QFile out(file);
      QVERIFY(out.open(QIODevice::WriteOnly));
      // T1=Beta names item 2, and C1T1=5 is a relationship value outside the accepted 1, 3 or 9,
      // which brings the rule message.
      out.write("[Velquor(VLQ)]\r\nT1=Beta\r\nC1T1=5\r\n");
    }
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    w.show();
    ScriptedChoice choice{file, {}};
    w.setFileChooser(choice.chooser());
    Workbench& b = w.workbench();
    ui::SheetView& view = w.sheetView();
    const auto background = [&](int r, int c) {
      return view.model()->data(view.model()->index(r, c), Qt::BackgroundRole).value<QBrush>().color();
    };
    // The document on screen before: two red relationship blocks, a name and a mark.
    for (const CellPos at : {CellPos{7, 21}, CellPos{9, 21}}) test::typeInCell(w, at.row, at.column, "9");
    b.setItemName(2, "Alpha");
    b.sheet.setText(1, 21, "Alpha");
    w.refresh(kRefreshLabels);
    w.penBox(1).click();
    QTest::mouseClick(&w.roofCanvas().mark(1), Qt::LeftButton);
    QCOMPARE(w.roofCanvas().mark(1).state(), CorrelationState::Positive);
    QCOMPARE(background(9, 21), QColor(0xFF, 0, 0));
    // Resetting the title to the untitled one marks the document unmodified, so Open asks nothing
    // before loading.
    b.setTitle(b.untitledTitle());  // no save prompt

    // What the user sees while the rule message is up.
    QString message, caption;
    CorrelationState mark = CorrelationState::Positive;
    QColor laterCell;
    QTimer poll;
    // The message box runs its own event loop, so this 20 ms timer keeps firing inside it; it
    // records the screen state, then accepts the box so Open can return.
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      message = box->text();
      caption = w.label(2).caption();
      mark = w.roofCanvas().mark(1).state();
      laterCell = background(9, 21);
      // Only when VLQ_SHOTS names a folder, a screenshot of the screen is saved there after half a
      // second.
      if (qEnvironmentVariableIsSet("VLQ_SHOTS")) {
        QTest::qWait(500);
        w.screen()->grabWindow(0).save(qEnvironmentVariable("VLQ_SHOTS") + "/open-refused.png");
      }
      box->accept();
    });
    poll.start(20);
    w.run(Command::Open);
    poll.stop();

    // While the message is up, the new document is already shown: its name, a cleared mark and the
    // old red block turned white.
    QCOMPARE(message, QString("Please input the number: ‘1', '3' or '9'"));
    QCOMPARE(caption, QString("Beta"));
    QCOMPARE(mark, CorrelationState::None);
    QCOMPARE(laterCell, QColor(Qt::white));
    // The refused cell is empty again, and white like every empty cell.
    QCOMPARE(b.sheet.text(7, 21), std::string(""));
    QCOMPARE(background(7, 21), QColor(Qt::white));
    QCOMPARE(background(9, 21), QColor(Qt::white));
    QCOMPARE(w.label(2).caption(), QString("Beta"));
  }

  void newOnAModifiedDocumentCanBeCancelled() {
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    test::typeInCell(w, 7, 0, "kept");
    // The zero-delay shot fires inside the save question's event loop and rejects it, which
    // cancels New.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    w.run(Command::New);
    // After cancelling, the typed text is still there and the title still marks the document as
    // modified.
    QCOMPARE(w.workbench().sheet.text(7, 0), std::string("kept"));
    QVERIFY(w.windowTitle().endsWith("*"));
  }
};

// QTEST_MAIN builds the main function that creates the application and runs each test slot in
// turn.
QTEST_MAIN(DocumentTest)
#include "DocumentTest.moc"
