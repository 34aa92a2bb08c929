#ifndef OX_EMBED_CLIENT_GTKDIDIVOVWRAPPER_H
#define OX_EMBED_CLIENT_GTKDIDIVOVWRAPPER_H

#include "embed/client/didIvovWrapper.h"
#include "embed/client/gtkDidIvovWrapperImpl.h"

// The command builder over the C-interface client: what a GTK host derives
// its own viewer client from.
class gtkDidIvovWrapper : public didIvovWrapper<gtkDidIvovWrapperImpl> {
 public:
  using didIvovWrapper<gtkDidIvovWrapperImpl>::didIvovWrapper;
  gtkDidIvovWrapper() = default;
  ~gtkDidIvovWrapper() override = default;
};

#endif  // OX_EMBED_CLIENT_GTKDIDIVOVWRAPPER_H
