// File > Recent files: filled by every open and save, chosen like Open, and
// emptied of files that are gone.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "document/DocumentCommands.h"
#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/SheetTyping.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

QStringList captionsOf(const QMenu& menu) {
  QStringList captions;
  for (const QAction* a : menu.actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return captions;
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void openedAndSavedFilesAreListedChosenAndDroppedWhenGone() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("old"));
    const std::string base = folder.path().toStdString();
    const std::string plan = base + "/plan.vlq", oldPlan = base + "/old/plan.vlq";
    const std::string latin1 = base + "/caf\xE9 & co.vlq";  // a name that is not UTF-8
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    test::MessageBoxAnswerer answerer;
    MainWindow w(settings, Clock::system().tick());
    std::string chosen;
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional<std::string>(chosen); });
    QMenu& recent = *w.menus().recentMenu();
    QVERIFY(!recent.menuAction()->isEnabled());

    for (const std::string& file : {oldPlan, latin1, plan}) {
      chosen = file;
      w.run(Command::SaveAs);
    }
    QCOMPARE(captionsOf(recent),
             (QStringList{"&1 plan.vlq  (" + folder.path() + ")", "&2 " + ui::pathToQt("caf\xE9 && co.vlq"),
                          "&3 plan.vlq  (" + folder.path() + "/old)", "-", "&C. Clear list"}));
    QCOMPARE(recent.actions()[1]->toolTip(), ui::pathToQt(latin1));
    QCOMPARE(settings.values["Recent1"], plan);
    QCOMPARE(settings.values["Recent3"], oldPlan);

    // A modified document is settled first, as by Open; the opened file comes first.
    test::typeInCell(w, 7, 0, "changed");
    answerer.texts.clear();
    answerer.answer(QMessageBox::No);
    recent.actions()[1]->trigger();
    QCOMPARE(answerer.texts, QStringList{"Do you want to save the changes?"});
    QCOMPARE(w.workbench().currentPath, latin1);
    QCOMPARE(w.workbench().recentFiles(), (std::vector<std::string>{latin1, plan, oldPlan}));

    // A file handed over from outside counts as well.
    QVERIFY(openGivenFile(w.workbench(), oldPlan));
    QCOMPARE(w.workbench().recentFiles().front(), oldPlan);

    // A file that is gone: a box says so, the entry goes, the document stays.
    QVERIFY(QFile::remove(ui::pathToQt(plan)));
    answerer.texts.clear();
    recent.actions()[2]->trigger();
    QCOMPARE(answerer.texts,
             QStringList{"The file no longer exists; it is taken off the recent files:\n" + ui::pathToQt(plan)});
    QCOMPARE(w.workbench().currentPath, oldPlan);
    QCOMPARE(w.workbench().recentFiles(), (std::vector<std::string>{oldPlan, latin1}));
    QCOMPARE(settings.values["Recent3"], std::string());
    QCOMPARE(recent.actions().size(), 4);

    // The list survives a restart, and Clear list empties it.
    MainWindow next(settings, Clock::system().tick());
    QMenu& restarted = *next.menus().recentMenu();
    QCOMPARE(restarted.actions().size(), 4);
    restarted.actions().last()->trigger();
    QVERIFY(next.workbench().recentFiles().empty());
    QCOMPARE(settings.values["Recent1"], std::string());
    QVERIFY(!restarted.menuAction()->isEnabled());
    // QTemporaryDir cannot name a file that is not UTF-8.
    std::filesystem::remove(latin1);
  }
};

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
