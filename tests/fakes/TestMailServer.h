#pragma once
// Real mail servers for the tests, started and stopped by the tests
// themselves, all on 127.0.0.1:
// - TestMailServer: Debian's aiosmtpd (test_mail_server.py beside this file)
//   with AUTH LOGIN and STARTTLS on a self-signed certificate made for this
//   test run; it writes what it sees and receives into a folder.
// - SilentServer: takes connections and never says a word; tells when the
//   client hangs up.
// - unusedPort(): a port where nothing listens.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fakes/TempFolder.h"
#include "help/MailSettings.h"

extern char** environ;

namespace vlq::test {

struct ReceivedMail {
  std::string raw;
  std::string subject;  // decoded by Python's email package
  std::string body;     // decoded from base64
  std::map<std::string, std::string> info;
};

namespace mailserver {

// Debian's interpreter, where python3-aiosmtpd is installed (not whatever
// python3 comes first on the PATH).
inline constexpr const char* kPython = "/usr/bin/python3";

inline std::filesystem::path scriptPath() { return std::filesystem::path(VLQ_TEST_FAKES) / "test_mail_server.py"; }

// A self-signed certificate for 127.0.0.1 and localhost, made once per test
// program; the client trusts it through the CaFile setting.
struct Certificate {
  TempFolder folder;
  std::string cert = folder.file("cert.pem");
  std::string key = folder.file("key.pem");
  bool made = false;
  Certificate() {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    made = std::system(command.c_str()) == 0;
  }
};

inline const Certificate& certificate() {
  static const Certificate shared;
  return shared;
}

inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace mailserver

struct MailServerOptions {
  std::string mode = "starttls";  // "starttls", "plain" (no STARTTLS at all), "drop-data" or "drop-connect"
  double dataDelay = 0;           // seconds the server waits before accepting a message
  std::string refuseRecipient;    // answered with 550
  bool echoPassword = false;      // a failed login's reply repeats the password

  MailServerOptions& withMode(std::string value) {
    mode = std::move(value);
    return *this;
  }
  MailServerOptions& withDataDelay(double seconds) {
    dataDelay = seconds;
    return *this;
  }
  MailServerOptions& refusing(std::string recipient) {
    refuseRecipient = std::move(recipient);
    return *this;
  }
  MailServerOptions& echoingPassword() {
    echoPassword = true;
    return *this;
  }
};

class TestMailServer {
 public:
  static constexpr const char* kAccount = "sender@example.test";
  static constexpr const char* kPassword = "Pa55-w0rd-9x";
  static constexpr const char* kMailbox = "feedback@example.test";

  TestMailServer() : TestMailServer(MailServerOptions()) {}
  explicit TestMailServer(const MailServerOptions& options) {
    const mailserver::Certificate& cert = mailserver::certificate();
    if (!cert.made) {
      error_ = "openssl could not make a certificate";
      return;
    }
    std::vector<std::string> arguments = {mailserver::kPython,
                                          mailserver::scriptPath().string(),
                                          "--folder",
                                          folder_.path.string(),
                                          "--user",
                                          kAccount,
                                          "--password",
                                          kPassword,
                                          "--cert",
                                          cert.cert,
                                          "--key",
                                          cert.key,
                                          "--mode",
                                          options.mode};
    if (options.dataDelay > 0) arguments.insert(arguments.end(), {"--data-delay", std::to_string(options.dataDelay)});
    if (!options.refuseRecipient.empty()) arguments.insert(arguments.end(), {"--refuse-rcpt", options.refuseRecipient});
    if (options.echoPassword) arguments.push_back("--echo-password");
    start(arguments);
  }

  ~TestMailServer() {
    if (pid_ <= 0) return;
    // The server stops when its input closes; a stuck one is killed.
    ::close(input_);
    for (int i = 0; i < 100; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  TestMailServer(const TestMailServer&) = delete;
  TestMailServer& operator=(const TestMailServer&) = delete;

  int port() const { return port_; }
  const std::string& error() const { return error_; }
  std::string certificateFile() const { return mailserver::certificate().cert; }

  // Settings that reach this server with the right login, STARTTLS required.
  MailSettings settings() const {
    MailSettings s;
    s.host = "127.0.0.1";
    s.port = port_;
    s.security = MailSecurity::StartTls;
    s.account = kAccount;
    s.password = kPassword;
    s.mailbox = kMailbox;
    s.caFile = certificateFile();
    return s;
  }

  // "connect", "starttls", "auth LOGIN <login> tls=1 ok=1", "mail ...", "rcpt ...", "data", "dropped"
  std::vector<std::string> events() const { return mailserver::lines(ReadBytes(folder_.path / "events.log")); }

  std::vector<ReceivedMail> received() const {
    std::vector<ReceivedMail> mails;
    for (int n = 1;; ++n) {
      const std::filesystem::path base = folder_.path / ("msg-" + std::to_string(n));
      if (!std::filesystem::exists(base.string() + ".info")) break;
      ReceivedMail mail;
      mail.raw = ReadBytes(base.string() + ".raw");
      mail.subject = ReadBytes(base.string() + ".subject");
      mail.body = ReadBytes(base.string() + ".body");
      for (const std::string& line : mailserver::lines(ReadBytes(base.string() + ".info"))) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) mail.info[line.substr(0, eq)] = line.substr(eq + 1);
      }
      mails.push_back(std::move(mail));
    }
    return mails;
  }

 private:
  void start(const std::vector<std::string>& arguments) {
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
      error_ = "no pipe";
      return;
    }
    const std::string errorLog = (folder_.path / "stderr.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    input_ = input[1];
    if (spawned != 0) {
      pid_ = 0;
      ::close(output[0]);
      error_ = "cannot start " + arguments[0];
      return;
    }
    // The first line says the port once the server listens.
    std::string line;
    pollfd ready{output[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&ready, 1, 20000) == 1) {
      char buffer[64];
      const ssize_t n = ::read(output[0], buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(output[0]);
    if (line.starts_with("PORT ")) port_ = std::atoi(line.c_str() + 5);
    if (port_ <= 0) error_ = "the test mail server did not start: " + ReadBytes(errorLog);
  }

  TempFolder folder_;
  pid_t pid_ = 0;
  int input_ = -1;
  int port_ = 0;
  std::string error_;
};

// Takes connections (the system completes them) and never answers.
class SilentServer {
 public:
  SilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(socket_, 8) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentServer() {
    if (client_ >= 0) ::close(client_);
    ::close(socket_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }

  // Waits up to `timeoutMs` for a client to connect, and takes its connection.
  bool waitForClient(int timeoutMs = 10000) {
    pollfd waiting{socket_, POLLIN, 0};
    if (client_ >= 0 || ::poll(&waiting, 1, timeoutMs) != 1) return client_ >= 0;
    client_ = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
  }
  // Waits up to `timeoutMs` for the client taken by waitForClient to close its
  // end; what it sends meanwhile is read and dropped.
  bool waitForHangUp(int timeoutMs = 10000) {
    if (client_ < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      using std::chrono::duration_cast, std::chrono::milliseconds;
      const auto left = duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      pollfd reading{client_, POLLIN, 0};
      if (left <= 0 || ::poll(&reading, 1, static_cast<int>(left)) != 1) return false;
      char buffer[256];
      if (::recv(client_, buffer, sizeof buffer, 0) <= 0) return true;
    }
  }

 private:
  int socket_ = -1;
  int port_ = 0;
  int client_ = -1;
};

// A port on 127.0.0.1 that was free a moment ago, with nothing listening.
inline int unusedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}

}  // namespace vlq::test
