#pragma once
// The main window of a widget test: made on settings kept in memory, shown
// and made active as the test needs, and typed into as a user would. A test
// class takes it in beside QObject; the next start, or the class's cleanup(),
// drops the window.

#include <QApplication>
#include <QString>
#include <QtTest>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/Clock.h"
#include "fakes/FakeShell.h"
#include "fakes/SheetTyping.h"
#include "ui/MainWindow.h"

namespace vlq::test {

class WindowFixture {
 protected:
  // How far startWindow brings the window up.
  enum class Shown {
    No,
    Yes,
    Active,  // has the keyboard: key clicks and the cell editor need it
  };

  // A new window (the one before it goes) on settings that hold `stored`,
  // e.g. {{"Lan", "EN"}}; none make the window start in Chinese.
  ui::MainWindow& startWindow(std::map<std::string, std::string> stored, Shown shown) {
    window_.reset();
    settings_.values = std::move(stored);
    window_ = std::make_unique<ui::MainWindow>(settings_, Clock::system().tick());
    if (shown != Shown::No) window_->show();
    if (shown == Shown::Active) {
      QApplication::setActiveWindow(window_.get());
      if (!QTest::qWaitForWindowActive(window_.get())) qWarning("window not active");
    }
    return *window_;
  }

  // Types `text` into the cell as the in-place editor would hand it over.
  void type(int row, int column, const QString& text) { typeInCell(*window_, row, column, text); }
  // The text the sheet shows in the cell.
  QString cell(int row, int column) { return shownText(*window_, row, column); }

  MemorySettings settings_;
  std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace vlq::test
