/*
 * Serves the Help menu's windows and links and takes the main-window snapshot. HelpWindows holds
 * at most one QuickStartWindow and one AboutWindow through QPointer fields. Both windows delete
 * themselves on close, which nulls the field, so the next command builds a fresh one. Every show
 * refills the window in the workbench's current language. Web addresses come from WebLinks, which
 * defaults to build values and can be replaced with setWebLinks. Opening a page and enabling the
 * menu items both test isWebAddress, so an empty or malformed address leaves its items disabled
 * and opens nothing. run handles five commands and returns false for all others.
 */
#include "ui/HelpWindows.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QMenu>
#include <QStandardPaths>

#include "app/SettingsFile.h"
#include "help/Snapshot.h"
#include "ui/FollowedWindow.h"
#include "ui/Fonts.h"
#include "ui/ProgramIcon.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

// The addresses are fixed at build time; open hands a URL to the desktop's default handler.
WebLinks WebLinks::fromBuild() {
  WebLinks links;
  links.download = VELQUOR_DOWNLOAD_URL;
  links.certificate = VELQUOR_CERTIFICATE_URL;
  links.certificateService = VELQUOR_CERTIFICATE_SERVICE;
  links.open = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return links;
}

bool isWebAddress(const std::string& address) {
  const QUrl url(toQt(address), QUrl::StrictMode);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// Any language other than English gets the Chinese picture. A resource that cannot be opened gives
// a null pixmap.
QPixmap guidePicture(Language language) {
  QFile file(language == Language::English ? ":/guide/quickstart-en.png" : ":/guide/quickstart-cn.png");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file, "png");
  // The format is fixed to PNG with detection turned off, so the data is never decoded as anything
  // else.
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// ---- Quick start ----

QuickStartWindow::QuickStartWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The picture is drawn for this size and the guide scrolls: nothing to gain from a larger window.
  makeFixedSizeWindow(*this);
  closeOnEscape(*this);
  // The picture takes the left 713 pixels and the guide starts at 715 with a width of 275, ending
  // at 990 inside the 1000-pixel window.
  setFixedSize(1000, 405);
  move(50, 50);
  picture_ = new QLabel(this);
  picture_->setGeometry(0, 0, 713, 375);
  // The pixmap is stretched to fill the 713 by 375 label.
  picture_->setScaledContents(true);
  guide_ = new QPlainTextEdit(this);
  guide_->setGeometry(715, 0, 275, 375);
  guide_->setReadOnly(true);
  guide_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void QuickStartWindow::fill(Language language) {
  setWindowTitle(toQt(translate(TextId::QuickStartTitle, language)));
  picture_->setPixmap(guidePicture(language));
  QFont font = guide_->font();
  // The guide's own face comes first; the interface face fills in any glyph it lacks.
  font.setFamilies({toQt(translate(TextId::GuideFace, language)), toQt(translate(TextId::UiFace, language))});
  guide_->setFont(font);
  guide_->setPlainText(toQt(translate(TextId::GuideText, language)));
}

// ---- About ----

AboutWindow::AboutWindow(QWidget* owner, const WebLinks& links) : QWidget(owner, Qt::Window) {
  makeFixedSizeWindow(*this);
  closeOnEscape(*this);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(380, 250);
  move(50, 50);
  picture_ = new QLabel(this);
  picture_->setGeometry(8, 18, 100, 100);
  // The program picture is rendered at 256 pixels, then scaled down to 100 by 100 keeping its
  // aspect ratio.
  picture_->setPixmap(programPicture(256).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  certificate_ = new QPushButton(this);
  certificate_->setGeometry(233, 1, 135, 24);
  connect(certificate_, &QPushButton::clicked, this, &AboutWindow::certificateClicked);
  product_ = new QLabel(this);
  product_->setGeometry(136, 24, 232, 90);
  product_->setAlignment(Qt::AlignCenter);
  QFont big = product_->font();
  big.setPixelSize(36);
  big.setBold(true);
  product_->setFont(big);
  // The two sunken rules, from 7 to 142 and from 234 to 369, flank the edition label, which spans
  // 148 to 228 at the same height.
  for (int x : {7, 234}) {
    auto* bar = new QFrame(this);
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Sunken);
    bar->setGeometry(x, 136, 135, 3);
  }
  edition_ = new QLabel(this);
  edition_->setGeometry(148, 126, 80, 24);
  edition_->setAlignment(Qt::AlignCenter);
  // Five lines need more than the 60 pixels of the old box to stay whole.
  contact_ = new QLabel(this);
  contact_->setGeometry(8, 152, 364, 92);
  contact_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  contact_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Filled once in English so the window is never blank; showAbout then refills it in the current
  // language.
  fill(Language::English, links);
}

void AboutWindow::fill(Language language, const WebLinks& links) {
  const auto tr = [language](TextId id) { return toQt(translate(id, language)); };
  setWindowTitle(tr(TextId::AboutTitle));
  const QString service = toQt(links.certificateService);
  // With a service name, English puts a space between the name and the caption and Chinese does
  // not. For a name S, English reads "S " plus the caption.
  certificate_->setText(service.isEmpty()
                            ? tr(TextId::AboutCertificate)
                            : service + (language == Language::English ? " " : "") + tr(TextId::AboutCertificate));
  // When the address is not a web address, the button is disabled and its tip says the address is
  // missing.
  const bool linked = isWebAddress(links.certificate);
  certificate_->setEnabled(linked);
  certificate_->setToolTip(linked ? tr(TextId::AboutCertificateTip) : tr(TextId::WebAddressMissing));
  product_->setText(tr(TextId::AboutProduct));
  edition_->setText(toQt(kProgramVersion) + tr(TextId::AboutEdition));
  const QString licence = QStringLiteral(VELQUOR_LICENCE);
  // Five lines, each filled from a translated template with arg and joined by newlines; an empty
  // licence shows the "unstated" text instead.
  contact_->setText(QStringList{
      tr(TextId::AboutVersion).arg(toQt(kProgramVersion)),
      tr(TextId::AboutBuilt).arg(QStringLiteral(VELQUOR_BUILD_DATE)),
      tr(TextId::AboutQt).arg(QString::fromLatin1(qVersion())),
      tr(TextId::AboutLicence).arg(licence.isEmpty() ? tr(TextId::AboutLicenceUnstated) : licence),
      tr(TextId::AboutProblems),
  }
                        .join('\n'));
  // The product label is left out and keeps its 36-pixel bold font.
  const QFont face = uiFont(tr(TextId::UiFace));
  for (QWidget* w : std::initializer_list<QWidget*>{certificate_, edition_, contact_}) w->setFont(face);
}

// ---- The commands ----

HelpWindows::HelpWindows(QWidget& window, Workbench& bench) : QObject(&window), window_(window), bench_(bench) {
  // The default folder list is worked out anew for each snapshot; setSnapshotFolders replaces it.
  folders_ = [] {
    const std::string program = fromQt(QCoreApplication::applicationDirPath());
    return snapshotFolders(isInstalledProgram(program), program,
                           fromQt(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
                           fromQt(QDir::homePath()));
  };
}

// The five Help and snapshot commands return true; every other command returns false so the caller
// can pass it elsewhere.
bool HelpWindows::run(Command command) {
  switch (command) {
    case Command::QuickStart:
      showQuickStart();
      return true;
    case Command::About:
      showAbout();
      return true;
    case Command::LatestVersion:
      openPage(links_.download);
      return true;
    case Command::Certificate:
      openPage(links_.certificate);
      return true;
    case Command::Snapshot:
      snapshotMainWindow();
      return true;
    // Commands of other menus (runnerOf).
    case Command::New:
    case Command::Open:
    case Command::Save:
    case Command::SaveAs:
    case Command::Exit:
    case Command::Undo:
    case Command::Redo:
    case Command::Cut:
    case Command::Copy:
    case Command::Paste:
    case Command::SelectAll:
    case Command::GoToRoof:
    case Command::ClearRow:
    case Command::ClearColumn:
    case Command::DeleteRow:
    case Command::DeleteColumn:
    case Command::ClearCorrelations:
    case Command::Memo:
    case Command::DisplayChart:
    case Command::DisplayToolbar:
    case Command::MarkRow:
    case Command::MarkColumn:
    case Command::MarkCorrelation:
    case Command::MarkTop3:
    case Command::MarkLast3:
    case Command::RankingRobustness:
    case Command::PreviewCorrelations:
    case Command::Report:
    case Command::Print:
    case Command::ExportCsv:
    case Command::NextPhase:
    case Command::Chinese:
    case Command::English:
    case Command::Grey:
    case Command::Blue:
    case Command::Green:
    case Command::Example:
    case Command::Feedback:
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ActualSize:
    case Command::FitToWindow:
    case Command::PairwiseImportance:
      return false;
  }
  // Reached only for a value that matches none of the listed enumerators.
  return false;
}

// For each link item, availability and tip both follow isWebAddress.
void HelpWindows::showLinks(MainMenus& menus) {
  const QString missing = toQt(bench_.tr(TextId::WebAddressMissing));
  const std::pair<Command, const std::string*> links[] = {{Command::LatestVersion, &links_.download},
                                                          {Command::Certificate, &links_.certificate}};
  for (auto [command, address] : links) {
    const bool linked = isWebAddress(*address);
    menus.setAvailable(command, linked);
    QAction* action = menus.action(command);
    action->setToolTip(linked ? QString() : missing);
    // QMenu hides action tips by default, so every menu that holds the action is told to show
    // them.
    for (QObject* menu : action->associatedObjects()) {
      if (auto* m = qobject_cast<QMenu*>(menu)) m->setToolTipsVisible(true);
    }
  }
}

// Closing deletes each window; the QPointer fields go null when that deletion happens.
void HelpWindows::closeAll() {
  if (quickStart_) quickStart_->close();
  if (about_) about_->close();
}

void HelpWindows::showQuickStart() {
  // An open window is reused and refilled rather than duplicated, then brought to the front.
  if (!quickStart_) quickStart_ = new QuickStartWindow(&window_);
  quickStart_->fill(bench_.language());
  quickStart_->show();
  quickStart_->raise();
  quickStart_->activateWindow();
}

void HelpWindows::showAbout() {
  if (!about_) {
    about_ = new AboutWindow(&window_, links_);
    // Connected only when the window is made, so one click opens the page once.
    connect(about_, &AboutWindow::certificateClicked, this, [this] { openPage(links_.certificate); });
  }
  about_->fill(bench_.language(), links_);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void HelpWindows::openPage(const std::string& address) {
  // Also guards against WebLinks that carry no open function.
  if (isWebAddress(address) && links_.open) links_.open(QUrl(toQt(address), QUrl::StrictMode));
}

RgbPicture HelpWindows::capture() const {
  // The grab covers the widget without its frame. RGB888 stores three bytes per pixel.
  const QImage image = window_.grab().toImage().convertToFormat(QImage::Format_RGB888);
  RgbPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  // The size is computed in size_t so width times height times 3 cannot overflow int.
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
  // Rows are copied one at a time because QImage pads each scan line to a multiple of 4 bytes. A
  // 101-pixel row holds 303 bytes of data within a 304-byte line.
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(image.constScanLine(y), rowBytes, picture.rgb.data() + y * rowBytes);
  return picture;
}

void HelpWindows::snapshotMainWindow() {
  // Capture is passed as a function, so TakeSnapshot chooses when to grab.
  TakeSnapshot(
      bench_, [this] { return capture(); }, folders_());
}

}  // namespace vlq::ui
