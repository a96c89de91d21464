#pragma once
// Help > How to use, About, Latest version and Security certificate, and
// Output > Snapshot: the windows and links of the Help menu, one Quick start
// and one About window at a time, closed by a language switch.

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/Workbench.h"
#include "help/Bitmap.h"
#include "ui/MainMenus.h"

namespace vlq::ui {

// The web addresses the build was given; empty leaves their items disabled.
struct WebLinks {
  std::string download;
  std::string certificate;
  std::string certificateService;  // the scan service's name on the About button
  // Opens an address in the default browser without waiting for it.
  std::function<void(const QUrl&)> open;
  static WebLinks fromBuild();
};

// Only a complete http or https address is ever opened.
bool isWebAddress(const std::string& address);

// The guide picture of `language`, as the project renders it.
QPixmap guidePicture(Language language);

class QuickStartWindow : public QWidget {
  Q_OBJECT

 public:
  explicit QuickStartWindow(QWidget* owner);
  void fill(Language language);
  QLabel& picture() { return *picture_; }
  QPlainTextEdit& guide() { return *guide_; }

 private:
  QLabel* picture_;
  QPlainTextEdit* guide_;
};

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  AboutWindow(QWidget* owner, const WebLinks& links);
  void fill(Language language, const WebLinks& links);
  QLabel& picture() { return *picture_; }
  QLabel& productName() { return *product_; }
  QLabel& edition() { return *edition_; }
  QLabel& contact() { return *contact_; }
  QPushButton& certificateButton() { return *certificate_; }

 signals:
  void certificateClicked();

 private:
  QLabel* picture_;
  QLabel* product_;
  QLabel* edition_;
  QLabel* contact_;
  QPushButton* certificate_;
};

class HelpWindows : public QObject {
  Q_OBJECT

 public:
  HelpWindows(QWidget& window, Workbench& bench);

  // Runs a Help menu command or the snapshot; false for any other command.
  bool run(Command command);
  // The link items disabled, with a tip, while the build has no address.
  void showLinks(MainMenus& menus);
  // A language switch closes both windows.
  void closeAll();

  void setWebLinks(WebLinks links) { links_ = std::move(links); }
  // Where a snapshot goes, in order of preference.
  void setSnapshotFolders(std::function<std::vector<std::string>()> folders) { folders_ = std::move(folders); }
  QuickStartWindow* quickStart() { return quickStart_; }
  AboutWindow* about() { return about_; }
  // The window's contents: menu bar, controls and status bar, without the frame.
  RgbPicture capture() const;

 private:
  void showQuickStart();
  void showAbout();
  void openPage(const std::string& address);
  void snapshotMainWindow();

  QWidget& window_;
  Workbench& bench_;
  WebLinks links_ = WebLinks::fromBuild();
  std::function<std::vector<std::string>()> folders_;
  QPointer<QuickStartWindow> quickStart_;
  QPointer<AboutWindow> about_;
};

}  // namespace vlq::ui
