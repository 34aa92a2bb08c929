// 100,000 commands through the embedding interface on the GUI thread
// (gtk_didivov_execute_command, then gtk_didivov_get_command_result), against
// the same commands parsed and run by the viewer's dispatcher directly on
// the same viewer. The interface's budget is 1.5 times the direct road.
// "get_number_of_plots" is the command the budget names;
// "get_number_of_sections" is one that also answers a result line. Needs a
// display (Xvfb).

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <gtk/gtk.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "embed/viewer/gtkDidIvovWidget.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace {

constexpr int kEmbedCommands = 100000;

// One started child viewer in a shown window for the whole run.
GtkWidget* embedBenchViewer() {
  static GtkWidget* id = [] {
    int argc = 0;
    char** argv = nullptr;
    if (!gtk_init_check(&argc, &argv)) return static_cast<GtkWidget*>(nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    GtkWidget* viewer = gtk_didivov_create_widget(0, 0, 100, 100, 39);
    gtk_container_add(GTK_CONTAINER(window), viewer);
    gtk_widget_show_all(window);
    wxZeruZarurereWidgetImpl* explorer = gtkDidIvovWidgetMemory().find(viewer)->getExplorer();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(explorer->flagStartupDone && explorer->flagQueueReleased && explorer->flagReloadEnabled) &&
           std::chrono::steady_clock::now() < end)
      gtk_main_iteration_do(FALSE);
    return viewer;
  }();
  return id;
}

void BM_EmbedInterfaceCommands(benchmark::State& state, const char* command) {
  GtkWidget* id = embedBenchViewer();
  if (id == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state)
    for (int i = 0; i < kEmbedCommands; ++i) {
      benchmark::DoNotOptimize(gtk_didivov_execute_command(id, command));
      benchmark::DoNotOptimize(gtk_didivov_get_command_result(id));
    }
}

void BM_EmbedDirectDispatch(benchmark::State& state, const char* command) {
  GtkWidget* id = embedBenchViewer();
  if (id == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  gtkDidIvovWidget& viewer = *gtkDidIvovWidgetMemory().find(id);
  wxZeruZarurereWidgetImpl& explorer = *viewer.getExplorer();
  wxZeruZarurereCommand record;
  for (auto _ : state)
    for (int i = 0; i < kEmbedCommands; ++i) {
      record.parseCommandString(command, viewer.logger());
      benchmark::DoNotOptimize(explorer.executeCommandFromThread(record, true));
      benchmark::DoNotOptimize(record.returnValues.data());
    }
}

BENCHMARK_CAPTURE(BM_EmbedDirectDispatch, plots, "get_number_of_plots")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmbedInterfaceCommands, plots, "get_number_of_plots")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmbedDirectDispatch, sections, "get_number_of_sections")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmbedInterfaceCommands, sections, "get_number_of_sections")->Unit(benchmark::kMillisecond);

}  // namespace

// ---------------------------------------------------------------- socket
// 10,000 command lines over the command socket, the bench as the command
// server: one thread sends every line, another counts the replies, the GUI
// thread runs the commands the viewer's worker hands it. Against a bare
// loopback line echo driven the same way, plus the direct dispatch of the
// same 10,000 commands. The socket's budget is 2 times that sum.

namespace {

constexpr int kEmbedSocketLines = 10000;
constexpr const char* kEmbedSocketLine = "get_number_of_sections\n";

// A listening socket on 127.0.0.1 with its port; -1 when none.
int embedSocketListen(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

// Reads until `lines` line feeds came; false when the peer went.
bool embedSocketCountLines(int fd, int lines) {
  char chunk[65536];
  while (lines > 0) {
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    for (ssize_t i = 0; i < got; ++i) lines -= chunk[i] == '\n';
  }
  return true;
}

// Sends the lines from one thread and counts the answers on another while
// `pump` runs on this one.
template <class PUMP>
bool embedSocketExchange(int fd, PUMP pump) {
  std::string block;
  for (int i = 0; i < kEmbedSocketLines; ++i) block += kEmbedSocketLine;
  std::atomic<bool> done{false};
  bool answered = false;
  std::thread reader([&] {
    answered = embedSocketCountLines(fd, kEmbedSocketLines);
    done = true;
  });
  std::thread sender([&] { (void)::send(fd, block.data(), block.size(), MSG_NOSIGNAL); });
  while (!done) pump();
  sender.join();
  reader.join();
  return answered;
}

// The command server end of one dialogue with the bench viewer; -1 when
// the viewer did not connect.
int embedSocketDialogue() {
  static int connection = [] {
    GtkWidget* id = embedBenchViewer();
    uint16_t port = 0;
    const int server = id == nullptr ? -1 : embedSocketListen(port);
    if (server < 0) return -1;
    const std::string start = "start_interactive_socket 127.0.0.1 " + std::to_string(port);
    if (gtk_didivov_execute_command(id, start.c_str()) != 11) return -1;
    const int fd = ::accept(server, nullptr, nullptr);
    ::close(server);
    if (fd < 0 || !embedSocketCountLines(fd, 1)) return -1;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
  }();
  return connection;
}

void BM_EmbedSocketLines(benchmark::State& state) {
  const int fd = embedSocketDialogue();
  if (fd < 0) {
    state.SkipWithError("no display or no dialogue");
    return;
  }
  for (auto _ : state)
    if (!embedSocketExchange(fd, [] { gtk_main_iteration_do(FALSE); })) {
      state.SkipWithError("the dialogue ended");
      return;
    }
}

void BM_EmbedSocketBareEcho(benchmark::State& state) {
  uint16_t port = 0;
  const int server = embedSocketListen(port);
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (server < 0 || client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    state.SkipWithError("no loopback");
    return;
  }
  const int peer = ::accept(server, nullptr, nullptr);
  const int on = 1;
  ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // The echo answers line by line, as the dialogue does.
  std::thread echo([peer] {
    std::string pending;
    char chunk[65536];
    for (ssize_t got; (got = ::recv(peer, chunk, sizeof chunk, 0)) > 0;) {
      pending.append(chunk, size_t(got));
      for (size_t feed; (feed = pending.find('\n')) != std::string::npos; pending.erase(0, feed + 1))
        if (::send(peer, pending.data(), feed + 1, MSG_NOSIGNAL) < 0) return;
    }
  });
  for (auto _ : state) embedSocketExchange(client, [] {});
  ::shutdown(client, SHUT_RDWR);
  echo.join();
  ::close(peer);
  ::close(client);
  ::close(server);
}

// The share of the dialogue that is no socket: the same 10,000 commands
// handed from another thread to the GUI thread one at a time, as the
// dialogue's worker hands them.
void BM_EmbedSocketThreadHandOver(benchmark::State& state) {
  GtkWidget* id = embedBenchViewer();
  if (id == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  gtkDidIvovWidget& viewer = *gtkDidIvovWidgetMemory().find(id);
  wxZeruZarurereWidgetImpl& explorer = *viewer.getExplorer();
  for (auto _ : state) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      wxZeruZarurereCommand record;
      for (int i = 0; i < kEmbedSocketLines; ++i) {
        record.parseCommandString("get_number_of_sections", viewer.logger());
        benchmark::DoNotOptimize(explorer.executeCommandFromThread(record, false));
      }
      done = true;
    });
    while (!done) gtk_main_iteration_do(FALSE);
    worker.join();
  }
}

BENCHMARK(BM_EmbedSocketThreadHandOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbedSocketBareEcho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbedSocketLines)->Unit(benchmark::kMillisecond);

}  // namespace
