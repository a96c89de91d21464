#pragma once
// A scripted stand-in for the screen: records what the logic shows and answers
// prompts from a queue that the test fills.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Clock.h"
#include "app/Settings.h"
#include "app/Shell.h"

namespace vlq::test {

struct ShownMessage {
  std::string title;
  std::string text;
  MessageIcon icon;
  MessageButtons buttons;
};

class FakeShell : public Shell {
 public:
  Answer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                     MessageButtons buttons) override {
    messages.push_back({title, text, icon, buttons});
    const Asking asking(*this);
    if (duringMessage) duringMessage();
    if (answers.empty())
      return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? Answer::Yes : Answer::Ok;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> askText(const std::string& prompt, const std::string& initial) override {
    prompts.push_back({prompt, initial});
    const Asking asking(*this);
    if (duringPrompt) duringPrompt();
    if (textAnswers.empty()) return std::nullopt;
    auto a = textAnswers.front();
    textAnswers.pop_front();
    return a;
  }
  std::optional<std::string> askFile(FileMode mode, const std::string& preset) override {
    fileRequests.push_back({mode, preset});
    const Asking asking(*this);
    if (duringFileRequest) duringFileRequest();
    if (fileAnswers.empty()) return std::nullopt;
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
  }
  void offerToOpen(const std::string& title, const std::string& text, const std::string& path) override {
    offers.push_back({title, text, path});
    const Asking asking(*this);
  }
  void quit() override { quitRequested = true; }
  bool modalOpen() const override { return asking_ > 0; }
  std::string clipboardText() const override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  void setWindowTitle(const std::string& title) override { titles.push_back(title); }
  void setStatusText(int pane, const std::string& text) override { status[pane] = text; }
  void setHint(HintTarget target, const std::string& text) override { hints.push_back({target, text}); }
  void setBusy(bool busy) override { busyChanges.push_back(busy); }
  void refresh(unsigned what) override {
    refreshed |= what;
    refreshCalls.push_back(what);
  }

  std::string clipboard;  // the system clipboard's text
  std::vector<ShownMessage> messages;
  std::deque<Answer> answers;
  std::function<void()> duringMessage;  // runs while a message box is up
  std::vector<std::pair<std::string, std::string>> prompts;
  std::deque<std::optional<std::string>> textAnswers;
  std::function<void()> duringPrompt;       // runs while the input box is up
  std::function<void()> duringFileRequest;  // runs while the file dialog is up
  std::vector<std::pair<FileMode, std::string>> fileRequests;
  std::deque<std::optional<std::string>> fileAnswers;
  struct Offer {
    std::string title, text, path;
  };
  std::vector<Offer> offers;  // the boxes that offered to open an export
  bool quitRequested = false;
  std::vector<std::string> titles;
  std::map<int, std::string> status;
  std::vector<std::pair<HintTarget, std::string>> hints;
  std::vector<bool> busyChanges;
  unsigned refreshed = 0;              // every part asked for so far
  std::vector<unsigned> refreshCalls;  // each call on its own: a command's batch sends one

 private:
  // A modal box is up for as long as one of these lives.
  struct Asking {
    explicit Asking(FakeShell& shell) : shell_(shell) { ++shell_.asking_; }
    ~Asking() { --shell_.asking_; }
    FakeShell& shell_;
  };
  int asking_ = 0;
};

class MemorySettings : public Settings {
 public:
  std::string read(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  void write(const std::string& key, const std::string& value) override { values[key] = value; }
  std::map<std::string, std::string> values;
};

// A clock that moves only when the test says so.
struct ManualClock {
  std::uint32_t now = 0;
  std::uint32_t step = 0;  // added after every reading, so an operation takes time
  std::tm local{};
  Clock clock() {
    Clock c;
    c.tick = [this] { return std::exchange(now, now + step); };
    c.localTime = [this] { return local; };
    return c;
  }
};

}  // namespace vlq::test
