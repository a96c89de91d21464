#pragma once
// The one door from the program's logic to the screen. The Qt main window
// implements it; tests implement it with a scripted fake.

#include <optional>
#include <string>

namespace vlq {

enum class MessageIcon { Stop, Information, Warning };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A control that carries a HintTip text.
struct HintTarget {
  enum Kind { Sheet, Label, Chart, Mark, Autosave } kind = Sheet;
  int index = 0;  // label 1..31, chart 0/1, mark 1..190
  bool operator==(const HintTarget&) const = default;
};

// What a refresh asks the screen to show again from the model.
enum Refresh : unsigned {
  kRefreshLabels = 1u << 0,    // captions and colours of the caption labels
  kRefreshCharts = 1u << 1,    // titles, points, view, visibility
  kRefreshMenus = 1u << 2,     // captions, check marks, enabled states
  kRefreshToolbar = 1u << 3,   // enabled states and tips of the five buttons
  kRefreshLines = 1u << 4,     // highlight lines
  kRefreshLanguage = 1u << 5,  // fixed texts and fonts of the window
  kRefreshTheme = 1u << 6,
  kRefreshCellPosition = 1u << 7,
  kRefreshRoof = 1u << 8,
  kRefreshCurrentCell = 1u << 9,  // the grid's cursor moved by a command
  kRefreshMemo = 1u << 10,        // the memo window: opened, refilled or closed
  kRefreshRobustness = 1u << 11,  // the ranking robustness window: opened, refilled or closed
  kRefreshSelection = 1u << 12,   // the grid's selected range changed by a command
  kRefreshRoofFocus = 1u << 13,   // the keyboard's mark in the roof changed
  kRefreshAll = ~0u,
};

class Shell {
 public:
  virtual ~Shell() = default;

  // Modal message box owned by the main window.
  virtual Answer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) = 0;
  // The file dialog (filter "*.vlq", default suffix "vlq"; for the exports
  // "*.pdf" or "*.csv") with `preset` as the file name shown first; the chosen
  // full path, or nothing when cancelled.
  enum class FileMode { Open, Save, SavePdf, SaveCsv };
  virtual std::optional<std::string> askFile(FileMode mode, const std::string& preset) = 0;
  // The box that tells where an export was written, with the buttons Open
  // (the file in the desktop's viewer for its kind) and Close.
  virtual void offerToOpen(const std::string& title, const std::string& text, const std::string& path) = 0;
  // Modal input box; nothing when cancelled.
  virtual std::optional<std::string> askText(const std::string& prompt, const std::string& initial) = 0;

  virtual void setWindowTitle(const std::string& title) = 0;
  virtual void setStatusText(int pane, const std::string& text) = 0;
  virtual void setHint(HintTarget target, const std::string& text) = 0;
  // Busy picture shown and window disabled, or the reverse.
  virtual void setBusy(bool busy) = 0;
  virtual void refresh(unsigned what) = 0;
  // Ends the program at once (after Exit or the close box have asked).
  virtual void quit() = 0;
  // A modal box or dialog (or a popup menu) is up and waits for the user.
  virtual bool modalOpen() const = 0;
  // The system clipboard's text (empty when it holds none), and setting it.
  virtual std::string clipboardText() const = 0;
  virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace vlq
