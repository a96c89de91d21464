#pragma once
// Where the feedback mail goes and how it logs in: section "Feedback" of the
// settings file. Nothing of it is built into the program.
//
//   [Feedback]
//   Server=smtp.example.com:587
//   Security=STARTTLS
//   Account=sender@example.com
//   Password=...
//   Mailbox=feedback@example.com
//   CaFile=/path/to/extra-ca.pem      (optional)

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vlq {

class IniFile;

inline constexpr std::string_view kMailSection = "Feedback";

// STARTTLS: plain connection made secure before the login (port 587).
// Tls: secure from the first byte (port 465). None: no encryption (port 25),
// accepted only for a server on this computer.
enum class MailSecurity { StartTls, Tls, None };

struct MailSettings {
  std::string host;
  int port = 587;
  MailSecurity security = MailSecurity::StartTls;
  std::string account;  // the login and the sender
  std::string password;
  std::string mailbox;  // where feedback goes
  std::string caFile;   // certificates to trust besides the system's, for a server with a private one
  std::chrono::milliseconds connectTimeout{15000};
  std::chrono::milliseconds totalTimeout{60000};
};

struct MailSettingsReading {
  std::string file;                      // the settings file that was read
  std::optional<MailSettings> settings;  // set when complete and usable
  std::vector<std::string> keysToFill;   // missing, empty or unusable keys
  bool cleartextRefused = false;         // Security=None for a server elsewhere
};

using MailSettingsSource = std::function<MailSettingsReading()>;

// The port a security mode uses when Server names none.
int defaultPort(MailSecurity security);
// "host", "host:port" or "[v6 address]:port"; nothing when it cannot be used.
struct ServerAddress {
  std::string host;
  int port = 0;
  bool operator==(const ServerAddress&) const = default;
};
std::optional<ServerAddress> parseServerAddress(std::string_view text, int defaultPort);
// "STARTTLS", "TLS" or "None", in any letter case.
std::optional<MailSecurity> parseMailSecurity(std::string_view text);

// Whether a password may travel unencrypted to `host`: only when the host is
// this computer (a loopback address or "localhost"), where no network sees it.
bool mayLogInUnencrypted(std::string_view host);

// Section "Feedback" of `file`, read from `path`.
MailSettingsReading readMailSettings(const IniFile& file, const std::string& path);
// The same from the file on disk; a missing or unreadable file reads as empty.
MailSettingsReading loadMailSettings(const std::string& path);

}  // namespace vlq
