#include "app/core/gtkTuvoEndSignals.h"

#include <glib-unix.h>
#include <signal.h>

struct gtkTuvoEndSignals::cCaught {
  gtkTuvoEndSignals* owner;
  int number;
  const char* name;
};

namespace {

struct endSignal {
  int number;
  const char* name;
};

constexpr endSignal kEndSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

}  // namespace

gtkTuvoEndSignals::gtkTuvoEndSignals(cHandler handler) : mHandler(std::move(handler)) {
  // Filled before any source refers to an element, so that none moves.
  mCaught.reserve(std::size(kEndSignals));
  for (const endSignal& end : kEndSignals) mCaught.push_back({this, end.number, end.name});
  for (cCaught& caught : mCaught) {
    const auto call = [](gpointer data) -> gboolean {
      const auto* c = static_cast<const cCaught*>(data);
      c->owner->mHandler(c->name);
      // The source stays: a second signal while the end runs is one more
      // request to end, which the handler ignores.
      return G_SOURCE_CONTINUE;
    };
    mSources.push_back(g_unix_signal_add(caught.number, call, &caught));
  }
}

gtkTuvoEndSignals::~gtkTuvoEndSignals() {
  for (unsigned source : mSources)
    if (source != 0) g_source_remove(source);
}

void gtkTuvoEndSignals::ignoreFurther() const {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (const endSignal& end : kEndSignals) sigaction(end.number, &ignore, nullptr);
}

void gtkTuvoEndSignals::ignoreToTheExit() {
  // GLib puts a signal's default back when its last source goes: one that
  // never goes keeps the signals as this sets them.
  static const gtkTuvoEndSignals* const kNeverGone = new gtkTuvoEndSignals([](const std::string&) {});
  kNeverGone->ignoreFurther();
}

void gtkTuvoEndSignals::failWritesPastTheFileSizeLimit() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}
