#ifndef OX_EMBED_CLIENT_GTKVNTTEXTWRAPPER_H
#define OX_EMBED_CLIENT_GTKVNTTEXTWRAPPER_H

#include "embed/client/gtkVntTextWrapperImpl.h"
#include "embed/client/vntTextWrapper.h"

// The command builder over the editor's C-interface client: what a GTK host
// derives its own editor client from.
class gtkVntTextWrapper : public vntTextWrapper<gtkVntTextWrapperImpl> {
 public:
  using vntTextWrapper<gtkVntTextWrapperImpl>::vntTextWrapper;
  gtkVntTextWrapper() = default;
  ~gtkVntTextWrapper() override = default;
};

#endif  // OX_EMBED_CLIENT_GTKVNTTEXTWRAPPER_H
