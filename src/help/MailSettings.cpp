/*
 * Reads the "Feedback" section into mail settings. Small parsers turn the Server and Security
 * texts into a host, a port and a mode. readMailSettings gathers every key that is missing or
 * unusable rather than stopping at the first one. It gives settings only when that list stays
 * empty, so a caller gets either complete settings or the keys to fill.
 */
#include "help/MailSettings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>

#include "document/IniFile.h"

namespace vlq {

namespace {

// Only spaces and tabs are stripped; any other blank stays, and a host name holding one then fails
// isHostName.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool isIpv6(const std::string& text) {
  in6_addr address{};
  return inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

// Checks the characters only; the empty text fails.
bool isHostName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

// from_chars takes no sign and no leading blank, and an overflow returns an error, so "+25", "
// 25", "25x", "0" and "70000" all fail while "2525" gives 2525.
std::optional<int> parsePort(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    return std::nullopt;
  return port;
}

}  // namespace

int defaultPort(MailSecurity security) {
  switch (security) {
    case MailSecurity::StartTls:
      return 587;
    case MailSecurity::Tls:
      return 465;
    case MailSecurity::None:
      return 25;
  }
  return 587;
}

// Examples: "[::1]:2525" gives host "::1" (brackets dropped) and port 2525; "fe80::1" and
// "mail.example.org" keep defaultPort; "host:", "[::1]:" and "[::1]x" give nothing.
std::optional<ServerAddress> parseServerAddress(std::string_view text, int defaultPort) {
  text = trimmed(text);
  ServerAddress address{std::string(), defaultPort};
  std::string_view portText;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.host = std::string(text.substr(1, close - 1));
    if (!isIpv6(address.host)) return std::nullopt;
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (!rest.starts_with(':')) return std::nullopt;
      portText = rest.substr(1);
      if (portText.empty()) return std::nullopt;
    }
  } else if (std::count(text.begin(), text.end(), ':') > 1) {
    // A bare IPv6 address: its colons leave no room for a port.
    address.host = std::string(text);
    if (!isIpv6(address.host)) return std::nullopt;
  } else {
    // With no colon, substr from npos takes the whole text as the host and leaves portText empty,
    // so the default port stands.
    const std::size_t colon = text.find(':');
    address.host = std::string(text.substr(0, colon));
    if (!isHostName(address.host)) return std::nullopt;
    if (colon != std::string_view::npos) {
      portText = text.substr(colon + 1);
      if (portText.empty()) return std::nullopt;
    }
  }
  if (!portText.empty()) {
    const std::optional<int> port = parsePort(portText);
    if (!port) return std::nullopt;
    address.port = *port;
  }
  return address;
}

std::optional<MailSecurity> parseMailSecurity(std::string_view text) {
  const std::string word = lowered(trimmed(text));
  if (word == "starttls") return MailSecurity::StartTls;
  if (word == "tls") return MailSecurity::Tls;
  if (word == "none") return MailSecurity::None;
  return std::nullopt;
}

bool mayLogInUnencrypted(std::string_view host) {
  std::string name(host);
  // Brackets are dropped so that a host written as "[::1]" tests like "::1".
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  // Only "localhost" itself: libcurl answers it with a loopback address without asking a name server.
  if (lowered(name) == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, name.c_str(), &v6) == 1)
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
  return false;
}

MailSettingsReading readMailSettings(const IniFile& file, const std::string& path) {
  MailSettingsReading reading;
  reading.file = path;
  MailSettings settings;
  const auto value = [&](std::string_view key) { return std::string(trimmed(file.value(kMailSection, key))); };

  const std::string server = value("Server");
  const std::string security = value("Security");
  // An unparsable Security leaves the StartTls default, so the port default below is 587, while
  // Security is still listed further down.
  if (!security.empty()) {
    if (const auto mode = parseMailSecurity(security)) settings.security = *mode;
  }
  // The mode is read first because a Server without a port takes that mode's port, e.g.
  // Security=TLS with Server=host gives 465.
  const auto address = parseServerAddress(server, defaultPort(settings.security));
  if (address) {
    settings.host = address->host;
    settings.port = address->port;
  } else {
    reading.keysToFill.push_back("Server");
  }
  if (!security.empty() && !parseMailSecurity(security)) reading.keysToFill.push_back("Security");
  settings.account = value("Account");
  if (settings.account.empty()) reading.keysToFill.push_back("Account");
  // Taken as written: blanks may belong to a password.
  settings.password = file.value(kMailSection, "Password");
  if (settings.password.empty()) reading.keysToFill.push_back("Password");
  settings.mailbox = value("Mailbox");
  if (settings.mailbox.empty()) reading.keysToFill.push_back("Mailbox");
  settings.caFile = value("CaFile");

  // Checked only once every key is usable, so the cleartext refusal never appears beside other
  // missing keys, and it names Security as the key to change.
  if (reading.keysToFill.empty() && settings.security == MailSecurity::None && !mayLogInUnencrypted(settings.host)) {
    reading.cleartextRefused = true;
    reading.keysToFill.push_back("Security");
  }
  if (reading.keysToFill.empty()) reading.settings = std::move(settings);
  return reading;
}

MailSettingsReading loadMailSettings(const std::string& path) {
  IniFile file;
  // A failed load leaves a freshly built IniFile, so nothing from the failed attempt reaches
  // readMailSettings.
  if (!file.load(path)) file = IniFile();
  return readMailSettings(file, path);
}

}  // namespace vlq
