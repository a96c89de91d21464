// The mail settings of section "Feedback" and the rule that keeps a password
// off the network unencrypted.

#include <gtest/gtest.h>

#include "document/IniFile.h"
#include "fakes/TempFolder.h"
#include "help/MailSettings.h"

namespace vlq {
namespace {

TEST(MailSettings, PasswordGoesUnencryptedOnlyToThisComputer) {
  const std::pair<const char*, bool> hosts[] = {
      {"127.0.0.1", true},
      {"127.45.6.7", true},  // all of 127/8 is loopback
      {"::1", true},
      {"[::1]", true},
      {"::ffff:127.0.0.1", true},
      {"localhost", true},
      {"LocalHost", true},
      {"smtp.example.com", false},
      {"mail.google.com", false},
      {"192.168.1.20", false},
      {"10.0.0.1", false},
      {"172.16.5.4", false},
      {"fd00::25", false},
      {"8.8.8.8", false},
      {"localhost.example.com", false},  // a name that merely starts like it
      {"127.0.0.1.example.com", false},
      {"127.1", false},  // short forms are not read as addresses
      {"0.0.0.0", false},
      {"", false},
  };
  // The host is streamed into the failure message, so a failing row names itself.
  for (const auto& [host, allowed] : hosts) EXPECT_EQ(mayLogInUnencrypted(host), allowed) << host;
}

TEST(MailSettings, ServerAddressWithOrWithoutPort) {
  struct Case {
    const char* text;
    std::optional<ServerAddress> expected;
  };
  // Without a port the second argument of parseServerAddress is used (587 here), and surrounding
  // blanks are trimmed. Brackets around an IPv6 address are removed, and a bare "::1" is read as a
  // host, not split at a colon. An empty host or port, port 0 or a port above 65535, a non-digit
  // in the port, blanks inside, a user part, a scheme, an unclosed bracket and a bracket holding a
  // name all give nullopt.
  const Case cases[] = {
      {"smtp.example.com", ServerAddress{"smtp.example.com", 587}},
      {"smtp.example.com:2525", ServerAddress{"smtp.example.com", 2525}},
      {" smtp.example.com:25 ", ServerAddress{"smtp.example.com", 25}},
      {"127.0.0.1:1025", ServerAddress{"127.0.0.1", 1025}},
      {"[::1]:1025", ServerAddress{"::1", 1025}},
      {"[::1]", ServerAddress{"::1", 587}},
      {"::1", ServerAddress{"::1", 587}},
      {"", std::nullopt},
      {":587", std::nullopt},
      {"smtp.example.com:", std::nullopt},
      {"smtp.example.com:0", std::nullopt},
      {"smtp.example.com:65536", std::nullopt},
      {"smtp.example.com:58x", std::nullopt},
      {"smtp example.com", std::nullopt},
      {"user@smtp.example.com", std::nullopt},
      {"smtp://smtp.example.com", std::nullopt},
      {"[::1", std::nullopt},
      {"[nothost]:25", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseServerAddress(c.text, 587), c.expected) << c.text;
}

// Parses the text in memory and reads it as if it came from the given path, so no file is needed;
// the path only comes back in reading.file.
MailSettingsReading readText(const std::string& text) {
  IniFile file;
  file.parse(text);
  return readMailSettings(file, "/some/config.ini");
}

TEST(MailSettings, ACompleteSectionIsRead) {
  const MailSettingsReading reading = readText(
      "[Settings]\nLan=EN\n[Feedback]\nServer = smtp.example.com\nAccount=sender@example.com\n"
      "Password= two words \nMailbox=feedback@example.com\nCaFile=/etc/extra.pem\n");
  // ASSERT ends the test here, so the dereference below never meets empty settings.
  ASSERT_TRUE(reading.settings);
  EXPECT_TRUE(reading.keysToFill.empty());
  const MailSettings& s = *reading.settings;
  EXPECT_EQ(s.host, "smtp.example.com");
  EXPECT_EQ(s.port, 587);  // STARTTLS when nothing else is asked for
  EXPECT_EQ(s.security, MailSecurity::StartTls);
  EXPECT_EQ(s.account, "sender@example.com");
  // "Server = smtp.example.com" still yields a trimmed host, but the Password value keeps the
  // blanks on both of its sides.
  EXPECT_EQ(s.password, " two words ");  // as written: blanks may belong to it
  EXPECT_EQ(s.mailbox, "feedback@example.com");
  EXPECT_EQ(s.caFile, "/etc/extra.pem");
  EXPECT_EQ(reading.file, "/some/config.ini");
}

TEST(MailSettings, SecurityModesAndTheirPorts) {
  struct Case {
    const char* security;
    const char* server;
    MailSecurity mode;
    int port;
  };
  // Without a port in Server, the port follows the mode: 587 for STARTTLS, 465 for TLS, 25 for
  // None. A written port wins, and mode names are matched in any letter case.
  const Case cases[] = {
      {"STARTTLS", "smtp.example.com", MailSecurity::StartTls, 587},
      {"starttls", "smtp.example.com:2587", MailSecurity::StartTls, 2587},
      {"TLS", "smtp.example.com", MailSecurity::Tls, 465},
      {"None", "127.0.0.1", MailSecurity::None, 25},
      {"none", "localhost:1025", MailSecurity::None, 1025},
  };
  for (const Case& c : cases) {
    const MailSettingsReading reading =
        readText(std::string("[Feedback]\nServer=") + c.server + "\nSecurity=" + c.security +
                 "\nAccount=a@x\nPassword=p\nMailbox=m@x\n");
    ASSERT_TRUE(reading.settings) << c.security;
    EXPECT_EQ(reading.settings->security, c.mode) << c.security;
    EXPECT_EQ(reading.settings->port, c.port) << c.security;
  }
}

TEST(MailSettings, IncompleteOrUnusableSectionsNameTheKeysToFill) {
  struct Case {
    const char* text;
    std::vector<std::string> keys;
    bool cleartext;
  };
  // Every case must give no settings. Keys are listed in the order Server, Account, Password,
  // Mailbox, and a value of only blanks counts as missing. A bad server or an unknown Security
  // value names that key, and Security=None towards a host other than this computer names Security
  // and sets cleartextRefused.
  const Case cases[] = {
      {"", {"Server", "Account", "Password", "Mailbox"}, false},
      {"[Feedback]\n", {"Server", "Account", "Password", "Mailbox"}, false},
      {"[Feedback]\nServer=smtp.example.com\nAccount=a@x\nMailbox=m@x\n", {"Password"}, false},
      {"[Feedback]\nServer=smtp.example.com\nAccount= \nPassword=p\nMailbox=m@x\n", {"Account"}, false},
      {"[Feedback]\nServer=smtp.example.com:99999\nAccount=a@x\nPassword=p\nMailbox=m@x\n", {"Server"}, false},
      {"[Feedback]\nServer=smtp.example.com\nSecurity=SSL3\nAccount=a@x\nPassword=p\nMailbox=m@x\n",
       {"Security"},
       false},
      // Keys of another section do not count.
      {"[Settings]\nServer=smtp.example.com\nAccount=a@x\nPassword=p\nMailbox=m@x\n",
       {"Server", "Account", "Password", "Mailbox"},
       false},
      // No encryption towards another computer would show the password to the network.
      {"[Feedback]\nServer=smtp.example.com\nSecurity=None\nAccount=a@x\nPassword=p\nMailbox=m@x\n",
       {"Security"},
       true},
      {"[Feedback]\nServer=192.168.1.5:25\nSecurity=None\nAccount=a@x\nPassword=p\nMailbox=m@x\n", {"Security"}, true},
  };
  for (const Case& c : cases) {
    const MailSettingsReading reading = readText(c.text);
    EXPECT_FALSE(reading.settings) << c.text;
    EXPECT_EQ(reading.keysToFill, c.keys) << c.text;
    EXPECT_EQ(reading.cleartextRefused, c.cleartext) << c.text;
  }
}

TEST(MailSettings, LoadedFromTheSettingsFileBesideOtherSections) {
  test::TempFolder folder;
  const std::string path = folder.file("config.ini");
  // A file that does not exist gives all four required keys to fill, not an error.
  EXPECT_EQ(loadMailSettings(path).keysToFill.size(), 4u);  // no file yet
  // CR LF line ends, an empty line and another section before Feedback: the loader must read
  // through all of them.
  test::WriteBytes(path,
                   "[Settings]\r\nTheme=1\r\nLan=CN\r\n\r\n[Feedback]\r\nServer=127.0.0.1:1025\r\nSecurity=None\r\n"
                   "Account=a@x\r\nPassword=secret\r\nMailbox=m@x\r\n");
  const MailSettingsReading reading = loadMailSettings(path);
  ASSERT_TRUE(reading.settings);
  EXPECT_EQ(reading.settings->password, "secret");
  EXPECT_EQ(reading.file, path);
}

}  // namespace
}  // namespace vlq
