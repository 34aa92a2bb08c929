#ifndef OX_APP_CORE_CZELTHREADEVENTPOSTER_H
#define OX_APP_CORE_CZELTHREADEVENTPOSTER_H

// What the hand-over to the GUI thread needs of the widget it lives in:
// posting a thread event that the GUI thread later delivers to the
// widget's on_threadEvent. Posting must not wait for the GUI thread.
class cZelThreadEventPoster {
 public:
  virtual void insertThreadEvent(long id) = 0;

 protected:
  ~cZelThreadEventPoster() = default;
};

#endif  // OX_APP_CORE_CZELTHREADEVENTPOSTER_H
