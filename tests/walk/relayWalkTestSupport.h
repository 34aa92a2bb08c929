#ifndef OX_TESTS_WALK_RELAYWALKTESTSUPPORT_H
#define OX_TESTS_WALK_RELAYWALKTESTSUPPORT_H

// A relay of the walk's own between the program and the demo launcher's
// simulated module: the launcher stores the module's connection, and the
// walk turns it to the relay before the program reads it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

// A TCP socket listening on 127.0.0.1 at a free port, which `port` is
// given; -1 when none could be had.
inline int listenOnLoopback(int& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (listener >= 0) ::close(listener);
    return -1;
  }
  port = ntohs(address.sin_port);
  return listener;
}

// A TCP link to 127.0.0.1 at that port; -1 when it could not be made.
inline int connectToLoopback(int port) {
  const int link = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (link < 0 || ::connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (link >= 0) ::close(link);
    return -1;
  }
  return link;
}

// The launcher writes the module's port into the stored connection: in its
// text and, a little further on, as a number of four bytes.
inline int storedPort(const std::string& settings) {
  const std::string prefix = "network-scpi://127.0.0.1:";
  const size_t at = settings.find(prefix);
  return at == std::string::npos ? 0 : std::atoi(settings.c_str() + at + prefix.size());
}

inline std::string replacedPort(std::string settings, int from, int to) {
  const std::string oldText = "127.0.0.1:" + std::to_string(from), newText = "127.0.0.1:" + std::to_string(to);
  std::string oldNumber(4, '\0'), newNumber(4, '\0');
  for (int i = 0; i < 4; ++i) {
    oldNumber[size_t(i)] = char((from >> (8 * i)) & 0xFF);
    newNumber[size_t(i)] = char((to >> (8 * i)) & 0xFF);
  }
  for (size_t at = settings.find(oldText); at != std::string::npos; at = settings.find(oldText, at)) {
    settings.replace(at, oldText.size(), newText);
    const size_t number = settings.find(oldNumber, at);
    if (number != std::string::npos && number < at + 120) settings.replace(number, 4, newNumber);
  }
  return settings;
}

// The launcher starts a stand-in that waits while the stored connection in
// `settingsFile` is turned to a relay made for the module's port; then the
// program takes the stand-in's place, its standard error kept in
// `errorOutput` where one is named, as the user's terminal would show it.
template <class tRelay>
void startBehindARelay(const std::filesystem::path& home, const std::filesystem::path& scratch,
                       const std::filesystem::path& settingsFile, const std::filesystem::path& errorOutput,
                       std::unique_ptr<programProcess>& process, std::unique_ptr<tRelay>& relay) {
  const std::filesystem::path ready = scratch / "ready", go = scratch / "go", standIn = scratch / "program";
  {
    std::ofstream script(standIn);
    script << "#!/bin/sh\n: > '" << ready.string() << "'\nwhile [ ! -e '" << go.string()
           << "' ]; do sleep 0.05; done\nexec '" << OX_PROGRAM_FILE << "' \"$@\"";
    if (!errorOutput.empty()) script << " 2> '" << errorOutput.string() << "'";
    script << "\n";
  }
  std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
  process = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), std::vector<std::string>{standIn.string()},
                                             "", false);
  ASSERT_TRUE(programEventually([&] { return std::filesystem::exists(ready); }, kWindowWait))
      << "the launcher did not start the program";
  const std::string settings = fileText(settingsFile);
  const int modulePort = storedPort(settings);
  ASSERT_GT(modulePort, 0) << "no stored connection to the simulated module";
  relay = std::make_unique<tRelay>(modulePort);
  ASSERT_EQ(std::to_string(relay->port()).size(), std::to_string(modulePort).size())
      << "the relay's port " << relay->port() << " does not take the module's place " << modulePort;
  {
    std::ofstream out(settingsFile, std::ios::binary | std::ios::trunc);
    out << replacedPort(settings, modulePort, relay->port());
  }
  std::ofstream(go).put('\n');
}

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_RELAYWALKTESTSUPPORT_H
